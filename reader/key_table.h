#pragma once
#include <string>
#include <vector>

// Every key of the reader, for the Keyboard Shortcuts window: the commands' keys come from the command table
// (ReaderMenus), the keys of the bars and the side windows from WindowKeys, the one list of those.

struct KeyRow {
    std::string where; // "Reader window", "Find bar", "Search window", ...
    std::string what;  // "Next Section", "Close the window"
    std::string keys;  // "Ctrl+PgDown"; several keys of one action are joined by ", "
    bool operator==(const KeyRow&) const = default;
};

// The keys of the find bar, the read-aloud bar, the contents tree and the side windows (search, bookmarks).
const std::vector<KeyRow>& WindowKeys();

// The reader window's commands that have keys, in the menus' order, with their captions without the
// accelerator marks and the trailing dots ("&Find in Page..." -> "Find in Page"), then WindowKeys.
std::vector<KeyRow> ShortcutList();

// A menu caption as a plain name: "&Find in Page..." -> "Find in Page", "Print Pre&view" -> "Print Preview",
// "&&" stays one "&".
std::string PlainCaption(const std::string& caption);
