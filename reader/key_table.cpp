/*
 * Builds the rows of the Keyboard Shortcuts window: ShortcutList walks the menus' command table,
 * makes a row for each item with keys, named by its plain caption, and appends the fixed rows of
 * WindowKeys after them.
 */
#include "reader/key_table.h"

#include "reader/commands.h"

const std::vector<KeyRow>& WindowKeys()
{
    // Built on the first call and kept for the program's life; ShortcutList appends these rows in
    // this order.
    static const std::vector<KeyRow> keys = {
        {"Contents", "Open the chosen section and read it", "Return"},
        {"Contents", "Open the next or previous topic", "Down, Up"},
        {"Find bar", "Next match", "Return"},
        {"Find bar", "Previous match", "Shift+Return"},
        {"Find bar", "Close the bar", "Esc"},
        {"Read-aloud bar", "Play or pause", "Space"},
        {"Read-aloud bar", "Close the bar", "Esc"},
        {"Search window", "Search", "Return"},
        {"Search window", "Earlier or later keywords", "Up, Down"},
        {"Search window", "Close the window", "Esc"},
        {"Bookmark window", "Add Bookmark", "Alt+A"},
        {"Bookmark window", "Go to Bookmark", "Alt+G, Return in the list"},
        {"Bookmark window", "Delete Bookmark", "Alt+D"},
        {"Bookmark window", "Undo the last delete", "Ctrl+Z"},
        {"Bookmark window", "Close the window", "Esc"},
    };
    return keys;
}

std::string PlainCaption(const std::string& caption)
{
    std::string plain;
    for (std::size_t k = 0; k < caption.size(); ++k) {
        // A lone & is an accelerator mark and is dropped; && stands for one & and its second half
        // is skipped: "Save && Quit" -> "Save & Quit". A trailing lone & is dropped too.
        if (caption[k] == '&') {
            if (k + 1 < caption.size() && caption[k + 1] == '&') {
                plain += '&';
                ++k;
            }
            continue;
        }
        plain += caption[k];
    }
    // Every trailing dot goes, after the marks are gone: "&Open..." -> "Open".
    while (!plain.empty() && plain.back() == '.') {
        plain.pop_back();
    }
    return plain;
}

std::vector<KeyRow> ShortcutList()
{
    std::vector<KeyRow> rows;
    for (const MenuEntry& menu : ReaderMenus()) {
        for (const MenuItem& item : menu.items) {
            // Items without keys, separators among them, get no row.
            if (item.shortcuts.empty()) {
                continue;
            }
            std::string keys;
            for (const std::string& key : item.shortcuts) {
                // {"Ctrl+P", "F3"} -> "Ctrl+P, F3".
                keys += (keys.empty() ? "" : ", ") + key;
            }
            rows.push_back({"Reader window", PlainCaption(item.caption), keys});
        }
    }
    const std::vector<KeyRow>& windows = WindowKeys();
    rows.insert(rows.end(), windows.begin(), windows.end());
    return rows;
}
