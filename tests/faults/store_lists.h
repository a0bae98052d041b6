#pragma once
#include <string>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/bookmark_store.h"

// A bookmark list whose every row carries its generation, so a store on disk tells which save it came from.
inline BookmarkList GenerationList(int generation, int rows = 40)
{
    BookmarkList list;
    for (int i = 1; i <= rows; ++i) {
        list.push_back({"6/12/2026 8:5",
                        "Chapter " + std::to_string(i) + ", a title of some length, with commas; and more",
                        "generation " + std::to_string(generation),
                        std::to_string(i) + ";" + std::to_string(generation), std::nullopt});
    }
    return list;
}

// The generation a store holds: -1 when it is not a whole, consistent list of one generation.
inline int StoredGeneration(const std::string& path, const std::string& bytes)
{
    BookmarkList list;
    LoadBookmarks(list, path);
    if (list.empty() || FormatStore(list) != bytes) {
        return -1;
    }
    const std::string first = list.front().comment;
    for (const Bookmark& bookmark : list) {
        if (bookmark.comment != first) {
            return -1;
        }
    }
    return std::stoi(first.substr(first.find(' ') + 1));
}
