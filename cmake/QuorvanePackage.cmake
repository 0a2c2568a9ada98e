# `cpack` in the build tree makes the Debian package of what `cmake --install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT "The Quorvane developers <developers@quorvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scoring program for duplicate-bridge Swiss pairs events")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvane scores a duplicate-bridge pairs event played as a Swiss movement.
The director describes the event, types in the names of the pairs, has the
program draw each round (at random first, then by the standings, never
repeating an opponent) and types in the North-South scores; Quorvane computes
each board's datum, the IMPs, each match's Victory Points and the standings,
prints every page and keeps the whole event in one file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout was drawn for the proportions of Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
include(CPack)
