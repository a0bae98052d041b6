# Runs at install time: writes the menu entry with the absolute path of the installed program.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(entry "$ENV{DESTDIR}${prefix}/share/applications/vivode-reader.desktop")
file(WRITE "${entry}" "[Desktop Entry]
Type=Application
Version=1.0
Name=The Vivode Raruvazudu
GenericName=Book reader
Comment=Read, search and bookmark The Vivode Raruvazudu
Exec=\"${prefix}/VivodeReader\"
Icon=${prefix}/share/icons/hicolor/256x256/apps/vivode-reader.png
Terminal=false
Categories=Education;Literature;Viewer;
StartupWMClass=The Vivode Raruvazudu
")
message(STATUS "Menu entry: ${entry}")
