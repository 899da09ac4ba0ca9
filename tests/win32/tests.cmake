# Windows tests: the real main window under Wine, one process for all of them.
add_executable(win32_tests
  win32/test_main.cpp
  win32/harness.cpp
  win32/window_test.cpp
  win32/panel_test.cpp
  win32/paint_test.cpp
  win32/mst_presentation_test.cpp
  win32/command_test.cpp
  win32/editing_test.cpp
  win32/soak_test.cpp
  win32/typed_name_test.cpp)
target_include_directories(win32_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(win32_tests PRIVATE grafuri_win test_support GTest::gtest)
target_compile_options(win32_tests PRIVATE ${GRAFURI_WARNINGS})
# The graphs of the package's exemple/ folder, by name, and the folder of the source tree that
# holds them.
list(JOIN GRAFURI_LESSON_GRAPHS " " lesson_names)
target_compile_definitions(win32_tests PRIVATE GRAFURI_LESSON_GRAPHS="${lesson_names}"
                           GRAFURI_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
add_test(NAME ${GRAFURI_BUILD}.win32_tests COMMAND win32_tests --gtest_filter=-Soak*)
# The soak on a display and in a Wine prefix of its own, without a window manager
# (scripts/soak.sh).
add_test(NAME ${GRAFURI_BUILD}.soak
  COMMAND env GRAFURI_WINE=${GRAFURI_WINE} bash ${PROJECT_SOURCE_DIR}/scripts/soak.sh
          $<TARGET_FILE:win32_tests>)
# The Wine whose text widths and repainted regions the window tests expect: when they fail,
# scripts/wine-run.sh names it beside the Wine that ran them (scripts/wow64-wine.sh may have
# had to take a newer one).
if(GRAFURI_BUILD STREQUAL i686)
  set(calibrated_wine "wine-10.0 (debian 10.0~repack-12+b1)")
else()
  set(calibrated_wine "wine-8.0 (Debian 8.0~repack-4)")
endif()
set_tests_properties(${GRAFURI_BUILD}.win32_tests PROPERTIES
                     ENVIRONMENT "GRAFURI_CALIBRATED_WINE=${calibrated_wine}")
# 20,000 events on x86_64 (about 5 minutes on a busy machine); 5,000 on i686, which on
# machines without 32-bit code runs about three times slower under qemu-i386 and ten times in
# the virtual machine (scripts/i686-run.sh; 29 minutes there on a busy machine). Each has a time limit of its own, the i686 one below the
# virtual machine's hour.
if(GRAFURI_BUILD STREQUAL i686)
  set_tests_properties(${GRAFURI_BUILD}.soak PROPERTIES ENVIRONMENT GRAFURI_SOAK_EVENTS=5000
                       TIMEOUT 2700)
else()
  set_tests_properties(${GRAFURI_BUILD}.soak PROPERTIES TIMEOUT 1800)
endif()

# End to end: the real program on the sample graph, a screenshot, WM_CLOSE, exit code 0.
add_executable(window_probe e2e/window_probe.cpp)
target_link_libraries(window_probe PRIVATE version)
target_compile_options(window_probe PRIVATE ${GRAFURI_WARNINGS})
add_test(NAME ${GRAFURI_BUILD}.end_to_end
  COMMAND env GRAFURI_WINE=${GRAFURI_WINE} bash ${CMAKE_CURRENT_SOURCE_DIR}/e2e/end_to_end.sh
          $<TARGET_FILE:grafuri> $<TARGET_FILE:window_probe>
          ${PROJECT_SOURCE_DIR}/examples/RuriDU.in ${CMAKE_BINARY_DIR}/end_to_end)
