#pragma once
#include <string>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/bookmark_store.h"
#include "bookmarks/text_grid.h"

// A bookmark list whose every row carries its generation, so a store on disk tells which save it came from.
inline TextGrid GenerationList(int generation, int rows = 40)
{
    TextGrid grid(2, kBookmarkColumns);
    FormatBookmarkGrid(grid);
    for (int i = 1; i <= rows; ++i) {
        const int row = grid.Rows() - 1;
        grid.AddItem(std::to_string(row), row);
        grid.TextMatrix(row, 1, "6/12/2026 8:5");
        grid.TextMatrix(row, 2, "Chapter " + std::to_string(i) + ", a title of some length, with commas; and more");
        grid.TextMatrix(row, 3, "generation " + std::to_string(generation));
        grid.TextMatrix(row, 4, std::to_string(i) + ";" + std::to_string(generation));
    }
    return grid;
}

// The generation a store holds: -1 when it is not a whole, consistent list of one generation.
inline int StoredGeneration(const std::string& path, const std::string& bytes)
{
    TextGrid grid(2, kBookmarkColumns);
    LoadBookmarks(grid, path);
    if (grid.Rows() < 3 || FormatStore(grid) != bytes) {
        return -1;
    }
    const std::string first = grid.TextMatrix(1, 3);
    for (int row = 1; row < grid.Rows() - 1; ++row) {
        if (grid.TextMatrix(row, 3) != first) {
            return -1;
        }
    }
    return std::stoi(first.substr(first.find(' ') + 1));
}
