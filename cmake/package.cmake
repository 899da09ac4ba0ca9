# The Windows package, made from the i686 build by CPack: grafuri-VERSION-win32.zip holding one
# folder grafuri/ with the two programs (stripped), the sample graph that grafuri.exe opens at
# start, the short guide CITESTE.txt, the illustrated guide ghid.html and, in exemple/, the
# lesson graphs, the empty graph, example tasks and graphs typed as the exam writes them.
set(package_folder grafuri)
set(package_name grafuri-${PROJECT_VERSION}-win32)

# CITESTE.txt names the package, so it is written from its template with the version; Notepad
# on older Windows shows only CR LF line ends as line breaks, and the byte order mark at the
# template's start tells it the text is UTF-8.
configure_file(docs/CITESTE.txt.in ${CMAKE_BINARY_DIR}/CITESTE.txt @ONLY NEWLINE_STYLE CRLF)

list(TRANSFORM GRAFURI_LESSON_GRAPHS PREPEND examples/ OUTPUT_VARIABLE lesson_files)
install(TARGETS grafuri grafuri-fisa RUNTIME DESTINATION ${package_folder})
install(FILES examples/RuriDU.in ${CMAKE_BINARY_DIR}/CITESTE.txt ${GRAFURI_GUIDE}
        DESTINATION ${package_folder})
install(FILES ${lesson_files} DESTINATION ${package_folder}/exemple)
list(TRANSFORM GRAFURI_TASK_EXAMPLES PREPEND examples/sarcini/ OUTPUT_VARIABLE task_files)
install(FILES ${task_files} DESTINATION ${package_folder}/exemple/sarcini)
list(TRANSFORM GRAFURI_DESCRIPTIONS PREPEND examples/descrieri/ OUTPUT_VARIABLE description_files)
install(FILES ${description_files} DESTINATION ${package_folder}/exemple/descrieri)
list(TRANSFORM GRAFURI_BATCH_FILES PREPEND packaging/ OUTPUT_VARIABLE batch_files)
install(FILES ${batch_files} DESTINATION ${package_folder})

# The ready practice page, antrenament.html: 60 tests of the default mix, made at package time
# by a grafuri-fisa built for this machine (the i686 one would need Wine; a seed writes the
# same bytes on every build), with a seed fixed here, so that every package of a version
# carries the same page and the seed its footer names makes it again.
include(ExternalProject)
set(host_fisa ${CMAKE_BINARY_DIR}/host_fisa/src/grafuri-fisa)
ExternalProject_Add(host_fisa
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/host_fisa
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DGRAFURI_TESTS=OFF -DGRAFURI_BUILD=host
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target grafuri-fisa
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_fisa}
  INSTALL_COMMAND "")
set(practice_page ${CMAKE_BINARY_DIR}/antrenament.html)
add_custom_command(OUTPUT ${practice_page}
  COMMAND ${host_fisa} --antrenament --teste 60 --samanta 2027 ${practice_page}
  DEPENDS ${host_fisa}
  COMMENT "Practice page: antrenament.html"
  VERBATIM)
add_custom_target(practice_page ALL DEPENDS ${practice_page})
install(FILES ${practice_page} DESTINATION ${package_folder})

# Every file beside the programs, by its path in grafuri/, for the package test.
list(TRANSFORM GRAFURI_LESSON_GRAPHS PREPEND exemple/ OUTPUT_VARIABLE packaged_files)
list(TRANSFORM GRAFURI_TASK_EXAMPLES PREPEND exemple/sarcini/ OUTPUT_VARIABLE packaged_tasks)
list(TRANSFORM GRAFURI_DESCRIPTIONS PREPEND exemple/descrieri/ OUTPUT_VARIABLE packaged_descriptions)
list(APPEND packaged_files ${packaged_tasks} ${packaged_descriptions} ${GRAFURI_BATCH_FILES})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME grafuri)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${package_name})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package is made with every build of this preset (again only when one of its files
# changed), so that it is there before the tests, some of which run elsewhere (in the i686
# machine of scripts/i686-run.sh, which needs no cpack of its own).
set(package_zip ${CMAKE_BINARY_DIR}/package_test/${package_name}.zip)
add_custom_command(OUTPUT ${package_zip}
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
          -B ${CMAKE_BINARY_DIR}/package_test
  DEPENDS grafuri grafuri-fisa ${GRAFURI_GUIDE} ${CMAKE_BINARY_DIR}/CITESTE.txt ${practice_page}
          examples/RuriDU.in ${lesson_files} ${task_files} ${description_files} ${batch_files}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Package: ${package_name}.zip"
  VERBATIM)
add_custom_target(package_zip ALL DEPENDS ${package_zip})

# The package tested as shipped, unpacked: its files on this machine (label "host": no 32-bit
# code runs), its programs under the WoW64 Wine.
if(NOT GRAFURI_TESTS)
  return()
endif()
add_test(NAME ${GRAFURI_BUILD}.package_files
  COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh --files ${package_zip}
          ${CMAKE_BINARY_DIR}/package_test/files ${PROJECT_VERSION} ${packaged_files})
set_tests_properties(${GRAFURI_BUILD}.package_files PROPERTIES LABELS host)
add_test(NAME ${GRAFURI_BUILD}.package
  COMMAND env GRAFURI_WINE=${GRAFURI_WINE} bash ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh
          --programs ${package_zip} ${CMAKE_BINARY_DIR}/package_test/unpacked ${PROJECT_VERSION}
          $<TARGET_FILE:window_probe>)
