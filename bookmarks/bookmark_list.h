#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/book_place.h"

// The user's bookmarks, in the order the list shows them. Texts are UTF-8.
struct Bookmark {
    std::string date;               // "6/12/2026 8:5"
    std::string title;              // the section's title in the contents
    std::string comment;            // the user's words
    std::string location;           // "7;1250": the section, ";", the scroll offset; "" opens nothing
    std::optional<Passage> passage; // the passage it was made on, kept beside the store; nullopt: the offset
};
using BookmarkList = std::vector<Bookmark>;

// How the window shows the list: one row per bookmark, numbered from 1, then one blank row that is no
// bookmark. Five columns: the number, then the four texts; the location column is hidden.
enum class ColumnAlignment { Left, Centre };
struct BookmarkColumn {
    const char* header;
    ColumnAlignment alignment;
    int widthTwips; // 0 hides the column
};
inline constexpr std::array<BookmarkColumn, 5> kBookmarkListColumns = {{
    {" # ", ColumnAlignment::Centre, 400},
    {" Dated [dd/mm/yy] ", ColumnAlignment::Centre, 1400},
    {" Title ", ColumnAlignment::Left, 2600},
    {" Comments ", ColumnAlignment::Left, 4380},
    {"  ", ColumnAlignment::Centre, 0},
}};
inline constexpr int kLocationColumn = 4;
inline constexpr std::size_t kCommentColumn = 3;

// The rows shown: the bookmarks and the blank row after them.
inline int ShownRows(const BookmarkList& list)
{
    return static_cast<int>(list.size()) + 1;
}

// The text of a shown cell: (row 0, column 0) -> "1"; every cell of the blank row, or outside, is "".
std::string ShownCell(const BookmarkList& list, int row, int column);

// True for a shown row that holds a bookmark (not the blank row after them).
inline bool IsBookmarkRow(const BookmarkList& list, int row)
{
    return row >= 0 && row < static_cast<int>(list.size());
}
