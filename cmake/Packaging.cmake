# Installing the program, and packing it as a Debian package with CPack:
#   cmake --build build && cd build && cpack -G DEB    -> trajectoire_<version>_<arch>.deb
# Included from the root CMakeLists after the targets and data/, so that it sees them all.
include(GNUInstallDirs)

install(TARGETS trajectoire RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(TRAJECTOIRE_MAINTAINER "The trajectoire developers" CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME trajectoire)
set(CPACK_PACKAGE_VENDOR "The trajectoire developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "demonstration of a vertical throw from a moving cart")
set(CPACK_PACKAGE_DESCRIPTION
    "A cart rolls along the ground at constant speed and throws a ball straight up.
Seen from the ground the ball draws a parabola: the superposition of a vertical
throw and a uniform horizontal motion. Trajectoire plays this experiment of
elementary kinematics in one full-screen window, for physics teachers and
students, with a trail of markers once per simulated second, slow motion, and
the picture saved as a GIF file. The window's captions are in French.

Licence: MIT.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TRAJECTOIRE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRAJECTOIRE_HOMEPAGE})
# The libraries (Qt 6 Widgets and Charts, giflib, the C++ runtime) come from the binary, through
# dpkg-shlibdeps (package dpkg-dev); the font the window's captions are set in does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-urw-base35)

include(CPack)
