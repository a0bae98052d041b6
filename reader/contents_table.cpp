/*
 * Turns the chapter-title resource into UTF-8 titles and lays out the contents tree as a flat list
 * of nodes, each naming its parent by key; the order of adding fixes the section each node opens.
 */
#include "reader/contents_table.h"

#include "core/ansi_codec.h"

std::vector<std::string> SplitChapterTitles(std::string_view resourceBytes)
{
    std::vector<std::string> titles;
    if (resourceBytes.empty()) {
        return titles;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = resourceBytes.find("\r\n", start);
        // With no CR LF left, npos as the length takes the rest of the bytes; otherwise the title
        // runs up to the CR.
        std::string_view title = resourceBytes.substr(start, end == std::string_view::npos ? end : end - start);
        // With no NUL, find returns npos and substr keeps the whole title.
        title = title.substr(0, title.find('\0'));
        titles.push_back(AnsiToUtf8(title));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 2;
    }
    return titles;
}

std::vector<ContentsNode> BuildContentsTable(const std::vector<std::string>& titles)
{
    std::vector<ContentsNode> nodes;
    // Each index is the count of nodes before it plus one, so the root is section 0, Introduction
    // section 1 and the first chapter title section 5.
    auto add = [&nodes](std::string text, std::string key, std::string parentKey, int image) {
        nodes.push_back(
            {static_cast<int>(nodes.size()) + 1, std::move(text), std::move(key), std::move(parentKey), image});
    };
    add(kBookTitle, "root", "", 1);
    add("Introduction", "", "root", 3);
    add("Prophet Zuvezo", "", "root", 3);
    add("History of the Vivodeic Text", "", "root", 3);
    add("Chapters", "Chapters", "root", 2);
    for (const std::string& title : titles) {
        add(title, "", "Chapters", 4);
    }
    add("Arabic, English Equivalents", "", "root", 3);
    add("About Vodiduva", "", "root", 3);
    return nodes;
}
