# Run by `cmake --install`: writes the menu entry with the full path of the executable this
# install puts in place, whatever prefix it was given.
# In: TAVREL_DESKTOP_SOURCE (the entry, Exec=tavrel), TAVREL_DESKTOP_ENTRY (where to write it),
# TAVREL_BINDIR (relative to the prefix) and CMAKE_INSTALL_PREFIX.
set(executable "${CMAKE_INSTALL_PREFIX}/${TAVREL_BINDIR}/tavrel")
string(REPLACE "%" "%%" executable "${executable}")
# A path with blanks or other reserved characters is quoted, its \ " ` $ escaped.
if(NOT executable MATCHES "^[A-Za-z0-9/._+%-]+$")
    string(REGEX REPLACE "([\\\"`$])" "\\\\\\1" executable "${executable}")
    set(executable "\"${executable}\"")
    # A backslash in a desktop entry's value is itself escaped.
    string(REPLACE "\\" "\\\\" executable "${executable}")
endif()
file(READ "${TAVREL_DESKTOP_SOURCE}" entry)
string(REPLACE "\nExec=tavrel\n" "\nExec=${executable}\n" entry "${entry}")
file(WRITE "${TAVREL_DESKTOP_ENTRY}" "${entry}")
