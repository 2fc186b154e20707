# What `cmake --install` puts where, and the Debian package CPack makes of it
# (scripts/package runs both). Paths follow Debian's layout under CMAKE_INSTALL_PREFIX.
set(TARNBY_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tarnby)
set(TARNBY_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS tarnby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/tarnby.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES src/ui/resources/tarnby.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48)
    install(FILES src/ui/resources/tarnby-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME tarnby.png)
endforeach()
install(FILES ${TARNBY_PACKAGING_DIR}/io.github.tarnby.Tarnby.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES src/ui/resources/guide.html DESTINATION ${TARNBY_DOC_DIR})

# The rest is for Debian (and other Linux systems with systemd); Windows has its own
# installer.
if(WIN32)
    return()
endif()

# Debian wants the manual page and the changelog compressed, without a time stamp in the
# gzip header (so that two builds give the same bytes).
find_program(TARNBY_GZIP gzip)
if(TARNBY_GZIP)
    set(compressed ${CMAKE_BINARY_DIR}/packaging)
    add_custom_command(
        OUTPUT ${compressed}/tarnby.1.gz ${compressed}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed}
        COMMAND ${TARNBY_GZIP} -9n -c ${TARNBY_PACKAGING_DIR}/tarnby.1 > ${compressed}/tarnby.1.gz
        COMMAND ${TARNBY_GZIP} -9n -c ${TARNBY_PACKAGING_DIR}/changelog > ${compressed}/changelog.gz
        DEPENDS ${TARNBY_PACKAGING_DIR}/tarnby.1 ${TARNBY_PACKAGING_DIR}/changelog
        COMMENT "Compressing the manual page and the changelog")
    add_custom_target(tarnby_compressed_docs ALL
                      DEPENDS ${compressed}/tarnby.1.gz ${compressed}/changelog.gz)
    # Built with the program, so that `cmake --install` works after building only the
    # tarnby target (as scripts/run does).
    add_dependencies(tarnby tarnby_compressed_docs)
    install(FILES ${compressed}/tarnby.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${compressed}/changelog.gz DESTINATION ${TARNBY_DOC_DIR})
else()
    install(FILES ${TARNBY_PACKAGING_DIR}/tarnby.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${TARNBY_PACKAGING_DIR}/copyright DESTINATION ${TARNBY_DOC_DIR})

# The headless station as a system service (its own user, /var/lib/tarnby) and as a
# service in one's own account. Debian's systemd looks in /usr/lib, not under the prefix's
# lib/<multiarch>.
install(FILES ${TARNBY_PACKAGING_DIR}/tarnby.service DESTINATION lib/systemd/system)
install(FILES ${TARNBY_PACKAGING_DIR}/tarnby-user.service DESTINATION lib/systemd/user
        RENAME tarnby.service)
install(FILES ${TARNBY_PACKAGING_DIR}/tarnby.sysusers DESTINATION lib/sysusers.d
        RENAME tarnby.conf)
install(FILES ${TARNBY_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarnby)

# The Debian package: tarnby_<version>_<arch>.deb, its dependencies found by
# dpkg-shlibdeps from the libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnby)
set(CPACK_PACKAGE_VENDOR "The Tarnby developers")
set(CPACK_PACKAGE_CONTACT "The Tarnby developers <maintainers@users.noreply.c-seed-06bae9ca.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "messenger for radio amateurs over the APRS network")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnby exchanges short text messages with other licensed radio amateurs over\n"
    "the APRS network, through an AGW Packet Engine such as Dire Wolf or an APRS-IS\n"
    "server. It numbers each message, sends it again until it is acknowledged,\n"
    "acknowledges what arrives for your call sign, keeps contacts, conversations\n"
    "and an archive, and offers a telnet console.\n"
    "\n"
    "It runs with a window on the desktop, or headless as a system service.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tarnby/tarnby")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# useradd (passwd) is there on every Debian system; systemd-sysusers is used when present.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "passwd")
# Qt's own dialog texts in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${TARNBY_PACKAGING_DIR}/postinst ${TARNBY_PACKAGING_DIR}/prerm ${TARNBY_PACKAGING_DIR}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(TARNBY_PACKAGE_ARCHITECTURE)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${TARNBY_PACKAGE_ARCHITECTURE})
endif()
include(CPack)
