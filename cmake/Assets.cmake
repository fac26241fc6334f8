# The programs look for "assets" beside themselves. Links keep it in step with the source tree, so
# that editing a scene needs no rebuild.
set(beside_programs ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${beside_programs}/fonts)
file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
     ${PROJECT_SOURCE_DIR}/assets/*)
foreach(entry IN LISTS entries)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${entry} ${beside_programs}/${entry} SYMBOLIC)
endforeach()

find_file(VELT_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES opentype/dosis dosis OTF REQUIRED)
file(COPY ${VELT_FONT} DESTINATION ${beside_programs}/fonts)

install(DIRECTORY assets DESTINATION share/velt)
install(FILES ${VELT_FONT} DESTINATION share/velt/assets/fonts)
