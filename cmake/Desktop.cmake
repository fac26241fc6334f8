# What a Linux desktop needs to list the game in its menus and software centres: the entry that
# starts it, its icon in the sizes that menus, docks and task switchers ask for, and the metadata
# that software centres show. All of it goes into the standard folders under the prefix.

# The screenshot of the metadata is looked for here, and the metadata's name is made from its host.
set(VELT_WEBSITE "https://velt.example" CACHE STRING "Where the game's pages and screenshot are")
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" host "${VELT_WEBSITE}")
string(REPLACE "." ";" labels "${host}")
list(REVERSE labels)
list(JOIN labels "." VELT_ID)
set(VELT_ID "${VELT_ID}.Velt")
configure_file(app/desktop/velt.metainfo.xml.in share/metainfo/${VELT_ID}.metainfo.xml @ONLY)

set(icon ${PROJECT_SOURCE_DIR}/assets/sprites/ui/window_icon.svg)
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icons)
foreach(size IN LISTS icon_sizes)
    list(APPEND icons ${PROJECT_BINARY_DIR}/icons/${size}x${size}/apps/velt.png)
endforeach()
add_executable(velt-icons tools/icons/main.cpp)
target_link_libraries(velt-icons PRIVATE engine)
add_custom_command(OUTPUT ${icons}
                   COMMAND velt-icons ${icon} velt ${PROJECT_BINARY_DIR}/icons ${icon_sizes}
                   DEPENDS velt-icons ${icon} VERBATIM)
add_custom_target(icons ALL DEPENDS ${icons})

install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps RENAME velt.svg)
install(FILES ${PROJECT_BINARY_DIR}/share/metainfo/${VELT_ID}.metainfo.xml
        DESTINATION share/metainfo)
# The entry names the program by its full path, which is known only once the prefix is: a prefix
# chosen at install time, as with `cmake --install --prefix`, need not be on the PATH.
install(SCRIPT cmake/DesktopEntry.cmake)
