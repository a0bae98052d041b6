/*
 * Cuts one section out of the book page by walking the page line by line with LineAt. Marker lines
 * are counted from 0. The wanted one fixes where the cut begins, and the next marker, an
 * end-of-page line or the page's end fixes where it stops.
 */
#include "search/section_html.h"

#include <algorithm>
#include <cctype>

#include "search/book_scan.h"

namespace {

// The line starting at begin, without its terminator, and where the next line starts.
struct Line {
    std::string_view text;
    std::size_t next = 0;
};

Line LineAt(std::string_view page, std::size_t begin)
{
    const std::size_t cr = page.find('\r', begin);
    if (cr == std::string_view::npos) {
        return {page.substr(begin), page.size()};
    }
    // CR LF is one terminator, and a lone CR is one too: in "a\r\nb" the line at 0 is "a" and the
    // next one starts at 3.
    const std::size_t next = cr + 1 < page.size() && page[cr + 1] == '\n' ? cr + 2 : cr + 1;
    return {page.substr(begin, cr - begin), next};
}

bool HoldsIgnoringCase(std::string_view text, std::string_view lowerWord)
{
    const auto at = std::search(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(), [](char a, char b) {
        // Only the page's side is folded to lower case, so lowerWord must already be lower case.
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    });
    return at != text.end();
}

bool EndsThePage(std::string_view line)
{
    return HoldsIgnoringCase(line, "<script") || HoldsIgnoringCase(line, "</body");
}

} // namespace

std::optional<std::string> SectionHtml(std::string_view page, int section)
{
    if (section < 0) {
        return std::nullopt;
    }
    // index counts the marker lines seen, -1 before the first. start stays npos until the wanted
    // section's marker line is reached.
    int index = -1;
    std::size_t start = std::string_view::npos;
    for (std::size_t at = 0; at < page.size();) {
        const Line line = LineAt(page, at);
        // A "<script" or "</body" line stops the walk only once a marker has been seen; such lines
        // before the first marker are passed over.
        if (line.text.find(kSectionMarker) != std::string_view::npos) {
            if (start != std::string_view::npos) {
                return std::string(page.substr(start, at - start));
            }
            // For section 1 the first marker makes index 0 and the second makes index 1, so the
            // cut starts at the second marker line.
            if (++index == section) {
                start = at;
            }
        } else if (index >= 0 && EndsThePage(line.text)) {
            // Past the sections: a marker in the page's script names none.
            return start != std::string_view::npos ? std::optional(std::string(page.substr(start, at - start)))
                                                   : std::nullopt;
        }
        at = line.next;
    }
    if (start != std::string_view::npos) {
        return std::string(page.substr(start));
    }
    return std::nullopt;
}
