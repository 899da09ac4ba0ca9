# The Windows package, made from the i686 build by CPack: grafuri-1.0-win32.zip holding one
# folder grafuri/ with the two programs (stripped), the sample graph that grafuri.exe opens
# at start, the short guide and the lesson graphs in exemple/.
set(package_folder grafuri)
install(TARGETS grafuri grafuri-fisa RUNTIME DESTINATION ${package_folder})
install(FILES examples/RuriDU.in docs/CITESTE.txt DESTINATION ${package_folder})
install(FILES examples/lucrat.in examples/insule.in examples/egale.in examples/ciclu.in
              examples/clasic.in examples/limita.in examples/zece.in
        DESTINATION ${package_folder}/exemple)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME grafuri)
set(CPACK_PACKAGE_VERSION 1.0)
set(CPACK_PACKAGE_FILE_NAME grafuri-1.0-win32)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package tested as shipped: made into the build folder, unpacked and run.
if(NOT GRAFURI_TESTS)
  return()
endif()
add_test(NAME ${GRAFURI_BUILD}.package_zip
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
          -B ${CMAKE_BINARY_DIR}/package_test)
add_test(NAME ${GRAFURI_BUILD}.package
  COMMAND env GRAFURI_WINE=${GRAFURI_WINE} bash ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh
          ${CMAKE_BINARY_DIR}/package_test/grafuri-1.0-win32.zip $<TARGET_FILE:window_probe>
          ${CMAKE_BINARY_DIR}/package_test/unpacked)
set_tests_properties(${GRAFURI_BUILD}.package_zip PROPERTIES FIXTURES_SETUP package)
set_tests_properties(${GRAFURI_BUILD}.package PROPERTIES FIXTURES_REQUIRED package)
