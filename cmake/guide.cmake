# The guide as one page that needs nothing beside it, ghid.html in the build folder, made by
# scripts/guide.sh (pandoc, once for its sources, kept in the project's cache folder). Only the
# builds that use it make it: the i686 one packages it, the native one prints it in a test.
if(NOT (GRAFURI_BUILD STREQUAL i686 OR (GRAFURI_BUILD STREQUAL native AND GRAFURI_TESTS)))
  return()
endif()
find_program(GRAFURI_PANDOC pandoc REQUIRED)
file(GLOB guide_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
set(GRAFURI_GUIDE ${CMAKE_BINARY_DIR}/ghid.html)
add_custom_command(OUTPUT ${GRAFURI_GUIDE}
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/guide.sh ${GRAFURI_GUIDE}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/guide.sh ${PROJECT_SOURCE_DIR}/docs/ghid.md
          ${PROJECT_SOURCE_DIR}/docs/ghid.css ${guide_pictures}
  COMMENT "Guide: docs/ghid.md -> ghid.html"
  VERBATIM)
add_custom_target(guide ALL DEPENDS ${GRAFURI_GUIDE})
