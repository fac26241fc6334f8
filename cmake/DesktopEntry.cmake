# Run at install time: writes the desktop entry for the prefix that the game goes to.
set(program "${CMAKE_INSTALL_PREFIX}/bin/velt")
# The entry's values take a backslash as \\, and a quoted argument of Exec escapes these four with
# a backslash first; % begins a field code.
string(REPLACE "\\" "\\\\" VELT_TRY_EXEC "${program}")
foreach(reserved "\\" "\"" "`" "$")
    string(REPLACE "${reserved}" "\\${reserved}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(VELT_EXEC "\"${program}\"")

set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/velt.desktop")
message(STATUS "Installing: ${entry}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/../app/desktop/velt.desktop.in ${entry} @ONLY)
