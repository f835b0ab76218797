# What `cmake --install` puts where, and the Debian package made from it by `cpack`.
# The game looks for its assets in ../share/ronkoland beside its own folder, so any prefix works.

include(GNUInstallDirs)

set(RONKOLAND_APP_ID "org.ronkoland.ronkoland" CACHE STRING "The desktop entry's and AppStream data's identifier")

install(TARGETS ronkoland RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${BAKED_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/ronkoland)

configure_file(cmake/desktop/ronkoland.desktop.in ${RONKOLAND_APP_ID}.desktop @ONLY)
configure_file(cmake/desktop/ronkoland.metainfo.xml.in ${RONKOLAND_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${RONKOLAND_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${RONKOLAND_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BAKED_ASSETS}/kuvat/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME ${RONKOLAND_APP_ID}.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ronkoland)
set(CPACK_PACKAGE_VENDOR "The Ronkoland developers")
set(CPACK_PACKAGE_CONTACT "The Ronkoland developers <maintainers@ronkoland.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A little elephant flies on its rotor tail and carries things home")
set(CPACK_PACKAGE_DESCRIPTION
    "A physics puzzle game of nine chapters and two special episodes, for one player or two on one touch screen.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ronkoland)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Drawing needs a GL driver, which the libraries only load when the game starts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1")
include(CPack)
