#pragma once
#include <string>
#include <string_view>
#include <vector>

// The contents tree as data: what the reader window adds, in order.
struct ContentsNode {
    int index = 0;         // 1-based position in the order of adding; the node's section is index - 1
    std::string text;      // UTF-8
    std::string key;       // "" for nodes without a key
    std::string parentKey; // "" for the root
    int image = 0;         // 1 closed book, 2 open book, 3 sheet, 4 sheet with arrow
};

inline constexpr const char* kBookTitle = "The Vivode Raruvazudu";

// The chapter-title list from its resource bytes (windows-1252): split at every CR LF, each title cut at its
// first NUL, so trailing NUL bytes never reach a title. "1. A\r\n2. B\0\0" -> {"1. A", "2. B"}; "" -> {}.
std::vector<std::string> SplitChapterTitles(std::string_view resourceBytes);

// The 7 + N nodes for N titles: root, three topics, "Chapters" with the titles, two closing topics.
std::vector<ContentsNode> BuildContentsTable(const std::vector<std::string>& titles);

// The section a node shows: its index - 1.
inline int SectionOfNode(int index)
{
    return index - 1;
}
