# Installs the build into a fresh folder and checks what a user gets there.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}" RESULT_VARIABLE failed
    OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "install failed")
endif()
foreach(path VivodeReader data/VivodeRaruvazudu.htm data/Search.tpl share/applications/vivode-reader.desktop
        share/icons/hicolor/16x16/apps/vivode-reader.png share/icons/hicolor/48x48/apps/vivode-reader.png
        share/icons/hicolor/256x256/apps/vivode-reader.png)
    if(NOT EXISTS "${PREFIX}/${path}")
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
file(READ "${PREFIX}/share/applications/vivode-reader.desktop" entry)
if(NOT entry MATCHES "Exec=\"${PREFIX}/VivodeReader\"")
    message(FATAL_ERROR "the menu entry does not start the installed program:\n${entry}")
endif()
file(SHA256 "${PREFIX}/data/VivodeRaruvazudu.htm" installed)
file(SHA256 "${SOURCE_DIR}/data/VivodeRaruvazudu.htm" shipped)
if(NOT installed STREQUAL shipped)
    message(FATAL_ERROR "the installed book differs from the shipped one")
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "install checked")
