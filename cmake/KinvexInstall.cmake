# `make install` and `make package` (a .deb). The program finds its help and
# its default exclusion list in share/kinvex of its own prefix, so any
# CMAKE_INSTALL_PREFIX works; the desktop files go where the desktop looks.
include(GNUInstallDirs)

set(KINVEX_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/kinvex)

install(TARGETS kinvex-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(KINVEX_GUI)
  install(TARGETS kinvex RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${KINVEX_SHARE_DIR}/help)
install(FILES ${PROJECT_SOURCE_DIR}/app/ExclusionList.txt DESTINATION ${KINVEX_SHARE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/desktop/kinvex.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/kinvex-gedcom.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/org.kinvex.Kinvex.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/kinvex.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/icons/kinvex-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME kinvex.png)
endforeach()

# The package: dependencies from dpkg-shlibdeps (and libzip, below); the MIME, desktop and icon
# caches are refreshed by the triggers of the packages that own them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinvex)
set(CPACK_PACKAGE_VENDOR "Kinvex")
set(CPACK_PACKAGE_CONTACT "Kinvex <support@kinvex.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for GEDCOM family-history files")
set(CPACK_PACKAGE_DESCRIPTION
    "Kinvex opens the GEDCOM file of a genealogy program and lets you explore it without\n\
changing it: people, trees, searches, lists, relationships, markers, reports and exports.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kinvex.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libzip is opened by name when an archive is, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libzip4 (>= 1.7.3)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer | abiword, gnome-calculator | kcalc | galculator")
include(CPack)
