# Run by `cmake --install` after everything else: writes the list of the files this install put
# in place into the prefix, for <prefix>/share/tavrel/uninstall.sh.
# In: TAVREL_UNINSTALL_LIST (relative to the prefix), CMAKE_INSTALL_PREFIX and the files
# installed so far, CMAKE_INSTALL_MANIFEST_FILES.
set(liste "${CMAKE_INSTALL_PREFIX}/${TAVREL_UNINSTALL_LIST}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${liste}")
list(REMOVE_DUPLICATES CMAKE_INSTALL_MANIFEST_FILES)
string(REPLACE ";" "\n" lignes "${CMAKE_INSTALL_MANIFEST_FILES}")
message(STATUS "Installing: $ENV{DESTDIR}${liste}")
file(WRITE "$ENV{DESTDIR}${liste}" "${lignes}\n")
