# The guide as one page that needs nothing beside it: pandoc makes docs/ghid.md into ghid.html
# in the build folder, with the pictures of docs/ and the print stylesheet docs/ghid.css inside
# it as data. The package carries it; the native tests print it.
find_program(GRAFURI_PANDOC pandoc REQUIRED)
file(GLOB guide_pictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
set(GRAFURI_GUIDE ${CMAKE_BINARY_DIR}/ghid.html)
# gfm_auto_identifiers: the headings get the anchors that the guide's table of contents uses,
# as on the project's web page. A picture that cannot be read is an error, not a warning.
add_custom_command(OUTPUT ${GRAFURI_GUIDE}
  COMMAND ${GRAFURI_PANDOC} --from=markdown+gfm_auto_identifiers --to=html5 --standalone
          --self-contained --fail-if-warnings --metadata=lang:ro
          "--metadata=pagetitle:Ghidul programului Grafuri" --css=ghid.css
          --output=${GRAFURI_GUIDE} ghid.md
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/docs
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/ghid.md ${PROJECT_SOURCE_DIR}/docs/ghid.css ${guide_pictures}
  COMMENT "Guide: docs/ghid.md -> ghid.html"
  VERBATIM)
add_custom_target(guide ALL DEPENDS ${GRAFURI_GUIDE})
