# Installing the program, and packing it as a Debian package with CPack:
#   cmake --build build && cd build && cpack -G DEB    -> trajectoire_<version>_<arch>.deb
# Included from the root CMakeLists after the targets and data/, so that it sees them all.
include(GNUInstallDirs)

install(TARGETS trajectoire RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(TRAJECTOIRE_MAINTAINER "The trajectoire developers <developers@trajectoire.org>"
    CACHE STRING "Maintainer named in the Debian package, as Name <address>")

# The manual page, the changelog and the copyright in Debian's machine-readable form. The manual
# page carries the version and its release date (set in data/CMakeLists.txt); the two compressed
# files are compressed as Debian's tools do it: smallest, without a name or a time stamp.
get_directory_property(TRAJECTOIRE_RELEASE_DATE DIRECTORY ${PROJECT_SOURCE_DIR}/data DEFINITION
                       TRAJECTOIRE_RELEASE_DATE)
set(doc_dir ${PROJECT_BINARY_DIR}/documentation)
configure_file(${PROJECT_SOURCE_DIR}/data/trajectoire.1.in ${doc_dir}/trajectoire.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/changelog ${doc_dir}/changelog COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/copyright.in ${doc_dir}/copyright @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(
  OUTPUT ${doc_dir}/trajectoire.1.gz ${doc_dir}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nkf ${doc_dir}/trajectoire.1 ${doc_dir}/changelog
  DEPENDS ${doc_dir}/trajectoire.1 ${doc_dir}/changelog
  VERBATIM)
add_custom_target(compressed_documentation ALL DEPENDS ${doc_dir}/trajectoire.1.gz ${doc_dir}/changelog.gz)
install(FILES ${doc_dir}/trajectoire.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_dir}/changelog.gz ${doc_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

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
the picture saved as a GIF file. The caption and the slow-motion scroll bar's
label are in French, the buttons read RUN, STOP, SAVE and QUIT, and the other
texts follow the user's language, English or French.

Licence: MIT.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Debian ships binaries without their symbols.
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TRAJECTOIRE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TRAJECTOIRE_HOMEPAGE})
# The libraries (Qt 6 Widgets and Charts, giflib, the C++ runtime) come from the binary, through
# dpkg-shlibdeps (package dpkg-dev); the font the window's captions are set in does not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-urw-base35)
# The toolkit's own texts (its dialogs' buttons, the command line's usage) in French.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
