# The Debian package: the program for every user of the machine, under /usr.
#   /usr/lib/vivode-reader/VivodeReader and data/   the program and the files it only reads
#   /usr/bin/vivode-reader                          a link to the program
#   /usr/share/{applications,icons,metainfo,man,doc} the menu entry, icons, AppStream data, manual, copyright
# These rules belong to the component "deb" only, so a per-user `cmake --install` never installs them; the
# program run from /usr keeps its results page and bookmarks in the user's data folder.
set(VIVODE_RELEASE_DATE 2026-12-12)
set(VIVODE_RELEASE_DATE_RFC2822 "Sat, 12 Dec 2026 12:00:00 +0000")
set(VIVODE_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

configure_file(${CMAKE_SOURCE_DIR}/packaging/vivode-reader.metainfo.xml.in
    ${VIVODE_PACKAGING_DIR}/example.vivode.reader.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${VIVODE_PACKAGING_DIR}/changelog @ONLY)
file(CREATE_LINK ../lib/vivode-reader/VivodeReader ${VIVODE_PACKAGING_DIR}/vivode-reader SYMBOLIC)

# Debian wants the changelog and the manual compressed, without a time stamp in the gzip header.
find_program(GZIP gzip REQUIRED)
function(vivode_gzip source output)
    add_custom_command(OUTPUT ${output} COMMAND ${GZIP} -9 -n -c ${source} > ${output} DEPENDS ${source} VERBATIM)
endfunction()
vivode_gzip(${VIVODE_PACKAGING_DIR}/changelog ${VIVODE_PACKAGING_DIR}/changelog.gz)
vivode_gzip(${CMAKE_SOURCE_DIR}/packaging/vivode-reader.1 ${VIVODE_PACKAGING_DIR}/vivode-reader.1.gz)
add_custom_target(vivode_packaging_files ALL
    DEPENDS ${VIVODE_PACKAGING_DIR}/changelog.gz ${VIVODE_PACKAGING_DIR}/vivode-reader.1.gz)

set(deb COMPONENT deb EXCLUDE_FROM_ALL)
install(TARGETS VivodeReader RUNTIME DESTINATION lib/vivode-reader ${deb})
install(FILES ${VIVODE_DATA_FILES} DESTINATION lib/vivode-reader/data ${deb})
install(FILES ${VIVODE_PACKAGING_DIR}/vivode-reader DESTINATION bin ${deb})
install(FILES packaging/vivode-reader.desktop DESTINATION share/applications ${deb})
install(FILES ${VIVODE_PACKAGING_DIR}/example.vivode.reader.metainfo.xml DESTINATION share/metainfo ${deb})
foreach(size 16 24 32 48 64 128)
    install(FILES resources/app_icon_${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
        RENAME vivode-reader.png ${deb})
endforeach()
install(FILES resources/app_icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME vivode-reader.png ${deb})
install(FILES ${VIVODE_PACKAGING_DIR}/vivode-reader.1.gz DESTINATION share/man/man1 ${deb})
install(FILES packaging/copyright ${VIVODE_PACKAGING_DIR}/changelog.gz DESTINATION share/doc/vivode-reader ${deb})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vivode-reader)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Vivode Raruvazudu developers <developers@vivode.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for the book The Vivode Raruvazudu")
# CPack puts the summary first; this is the long description that follows it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Shows the book beside a table of contents, searches it line by line with a
link to every hit, keeps bookmarks with their place inside a chapter, reads
it aloud sentence by sentence with each sentence lit, and prints the current
chapter or the search results. Every user of the machine keeps their own
bookmarks in their own data folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL deb)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vivode.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' captions are laid out for a narrow sans serif; DejaVu Sans alone is too wide for some of them.
# Read aloud speaks through Qt's speech-dispatcher plugin (no library links it); speech-dispatcher and its
# espeak-ng voices are recommended: without them the program says what to install when reading aloud is asked for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-speech-speechd-plugin")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-dejavu-extra | fonts-liberation2 | fonts-urw-base35, speech-dispatcher, speech-dispatcher-espeak-ng")
# The web engine's helper process (QtWebEngineProcess, in libqt6webenginecore6-bin) is linked by no one, but
# Debian's symbols file of libQt6WebEngineCore names its package, so dpkg-shlibdeps adds it; check-package
# makes sure it stays in Depends.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
# `make package` builds only what the package holds, not the tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)
