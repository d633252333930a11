# A Debian package of what `cmake --install` installs: the editor, the unit
# simulator, the bank tool, their manual pages, the icons, the menu entry and
# the AppStream metainfo, with the changelog and copyright file Debian wants.
# `cpack -G DEB` in a build folder makes it; the libraries it depends on are
# worked out by dpkg-shlibdeps from the programs themselves. lintian passes it
# without a word (scripts/check-package.sh).
set(CPACK_PACKAGE_NAME tonewright)
set(CPACK_PACKAGE_VENDOR "Tonewright")
set(CPACK_PACKAGE_CONTACT "Tonewright developers <tonewright@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Patch editor for the Alesis Quadraverb GT")
# Lines of at most 80 characters, as Debian's package tools show them.
set(CPACK_PACKAGE_DESCRIPTION "Edits the patches of the Alesis Quadraverb GT multi-effects unit over\n\
MIDI SysEx, with a unit simulator for JACK and a command-line bank file tool.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
