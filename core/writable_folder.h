#pragma once
#include <string>

class Configuration;

// Makes the folder that takes the results page and the bookmark store. Where that is not the data folder
// beside the executable, it also places there a symbolic link to the installed book page: the results page's
// links name the book page relative to the results page ("VivodeRaruvazudu.htm?section=3"), so they open the
// installed page through it, with the results page's bytes unchanged. A stale link, or anything but a regular
// file in its place (a named pipe, a device), is replaced; a file of the user's own is left alone. Folders
// made here are the user's alone (0700); folders that exist keep their modes. Returns an empty text, or what could not
// be done (the writes themselves report their failures where they happen).
std::string PrepareWritableFolder(const Configuration& config);

// The notice for a problem PrepareWritableFolder answered: what is lost and what to do.
//   "cannot make /home/ann/.local/share/V: Permission denied" ->
//   "Searches and bookmarks cannot be saved: cannot make ...: Permission denied. Make that folder writable ..."
std::string WritableFolderNotice(const std::string& problem);
