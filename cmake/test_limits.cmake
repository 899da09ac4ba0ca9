# Time limits of the tests: a hung test (a Wine box nobody answers, a program that never ends)
# fails with its name once its limit has passed, instead of holding up the test command. Every
# test without a limit of its own gets its build's default: five minutes, 25 for the i686 build,
# whose tests may run in emulation (scripts/i686-run.sh), ten times slower and more on a busy
# machine (the window tests took 17 minutes there). The soaks and the fuzz run set their own.
# Every limit lies below the limit of what runs it: an i686 test's below the virtual machine's
# hour (GRAFURI_I686_TIMEOUT), which lies below the 90 minutes of a CI run, so that a hang is
# reported by the test's name (and a soak's by its seed), never cut short from outside.
if(GRAFURI_BUILD STREQUAL i686)
  set(GRAFURI_TEST_TIMEOUT 1500)
else()
  set(GRAFURI_TEST_TIMEOUT 300)
endif()

# Gives the default limit to every test of the current directory that has none. Each folder
# that adds tests schedules it for its own end:
#   cmake_language(DEFER CALL grafuri_limit_tests)
function(grafuri_limit_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT limit)
    if(NOT limit)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${GRAFURI_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
