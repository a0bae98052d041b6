#pragma once
#include <string>
#include <vector>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/bookmark_store.h"
#include "bookmarks/text_grid.h"

// The bookmark rows of a list, each as "c0|c1|c2|c3|c4".
using Rows = std::vector<std::string>;

// A formatted list holding the bookmarks, as the window would have added them.
inline TextGrid ListOf(const std::vector<NewBookmark>& bookmarks)
{
    TextGrid grid(2, kBookmarkColumns);
    FormatBookmarkGrid(grid);
    for (const NewBookmark& bookmark : bookmarks) {
        AddBookmarkRow(grid, bookmark);
    }
    return grid;
}

// The bookmark rows, after checking the shape every list must keep: the formatted header row, five
// columns and a blank last row (a broken shape gives a single row that says what is wrong).
inline Rows BookmarkRows(const TextGrid& grid)
{
    if (grid.Cols() != kBookmarkColumns || grid.FixedRows() != 1 || grid.Rows() < 2) {
        return {"bad shape"};
    }
    const TextGrid formatted = ListOf({});
    Rows rows;
    for (int row = 0; row < grid.Rows(); ++row) {
        std::string joined;
        bool blank = true;
        for (int col = 0; col < kBookmarkColumns; ++col) {
            joined += (col > 0 ? "|" : "") + grid.TextMatrix(row, col);
            blank = blank && grid.TextMatrix(row, col).empty();
            if (row == 0 && grid.TextMatrix(0, col) != formatted.TextMatrix(0, col)) {
                return {"header changed"};
            }
        }
        if (row == grid.Rows() - 1 && !blank) {
            return {"last row not blank"};
        }
        if (row > 0 && row < grid.Rows() - 1) {
            rows.push_back(joined);
        }
    }
    return rows;
}
