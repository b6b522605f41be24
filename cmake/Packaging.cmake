# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cmake --build build --target package` writes vantrel-calc_1.0.0_amd64.deb with
# everything `cmake --install` installs. Its library dependencies are computed from the program by
# dpkg-shlibdeps; only what the program loads at run time without linking it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel-calc)
set(CPACK_PACKAGE_VENDOR Vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small black-and-white desktop calculator")
# Debian keeps the description's lines under 80 characters. One text: set() with several would join
# them as a list, with a ";" starting each line after the first.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vantrel Calc draws a retro black-and-white calculator in its own frameless\n"
    "window, with Basic, Scientific, Programming (64-bit integers in base 8, 10 or\n"
    "16), Graphing and Convert (units of fourteen categories, with live currency\n"
    "rates) modes and a History panel.")
# A Debian package lives under /usr whatever the build's own install prefix. It is installed into the
# package's staging folder through DESTDIR, so install rules see that real prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vantrel <calc@vantrel.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# GIO's TLS back end is a module, not a linked library: without it the currency rates cannot be fetched.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "glib-networking")
# The lettering: Liberation Mono is metric-compatible with Courier New.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
include(CPack)
