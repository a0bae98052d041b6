#pragma once
#include <string>
#include <vector>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/bookmark_list.h"
#include "bookmarks/bookmark_store.h"

// The bookmark rows of a list as the window shows them, each as "number|date|title|comment|location".
using Rows = std::vector<std::string>;

// A list holding the bookmarks, as the window would have added them.
inline BookmarkList ListOf(const std::vector<Bookmark>& bookmarks)
{
    BookmarkList list;
    for (const Bookmark& bookmark : bookmarks) {
        AddBookmarkRow(list, bookmark);
    }
    return list;
}

// The bookmark rows, after checking that the shown row after them is blank (a broken list gives a single
// row that says what is wrong).
inline Rows BookmarkRows(const BookmarkList& list)
{
    Rows rows;
    for (int row = 0; row < ShownRows(list); ++row) {
        std::string joined;
        bool blank = true;
        for (int col = 0; col < static_cast<int>(kBookmarkListColumns.size()); ++col) {
            joined += (col > 0 ? "|" : "") + ShownCell(list, row, col);
            blank = blank && ShownCell(list, row, col).empty();
        }
        if (row == ShownRows(list) - 1 && !blank) {
            return {"last row not blank"};
        }
        if (row < ShownRows(list) - 1) {
            rows.push_back(joined);
        }
    }
    return rows;
}
