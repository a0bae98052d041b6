/*
 * Turns one cell of the shown bookmark grid into text straight from the list; the blank row and
 * unknown columns give "".
 */
#include "bookmarks/bookmark_list.h"

std::string ShownCell(const BookmarkList& list, int row, int column)
{
    if (!IsBookmarkRow(list, row)) {
        return {};
    }
    const Bookmark& bookmark = list[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        // Rows count from 0 but show from 1: row 0 -> "1".
        return std::to_string(row + 1);
    case 1:
        return bookmark.date;
    case 2:
        return bookmark.title;
    case 3:
        return bookmark.comment;
    case kLocationColumn:
        return bookmark.location;
    default:
        return {};
    }
}
