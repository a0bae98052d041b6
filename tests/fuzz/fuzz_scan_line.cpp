// One line and a keyword, as any bytes, scanned as a book page of that line (after lines that leave the scan
// inside a script or title element, or in a section): the scan completes for every input, and its result
// keeps what the results page relies on.
//   input: keyword bytes, a NUL, line bytes (cut at the first CR: a line holds none)
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ansi_codec.h"
#include "search/book_scan.h"
#include "tests/fuzz/scratch_book.h"

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// What comes before the line in the page, and where that leaves the scan.
struct Lead {
    std::string_view lines;
    std::int32_t section;
    RawElement inside;
};

constexpr Lead kLeads[] = {
    {"", -1, RawElement::None},
    {"<div id=\"sections\">\r\n<script>\r\n", 0, RawElement::Script},
    {"<title>\r\n", -1, RawElement::Title},
};

// The line's stretches of text, as [begin, end) in the line.
std::vector<std::pair<std::size_t, std::size_t>> StretchesOf(std::string_view line, RawElement inside)
{
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    TextStretches walk(line, inside);
    while (const auto stretch = walk.Next()) {
        const auto begin = static_cast<std::size_t>(stretch->data() - line.data());
        stretches.emplace_back(begin, begin + stretch->size());
    }
    return stretches;
}

// A hit's entry after its title: the line with spans around the keyword, then the link block. Every span must
// hold the keyword, as the book writes it, inside one stretch of text, and taking the spans out must give the
// line back. Returns what follows the line (the link block), or nullopt when the entry breaks a rule.
std::optional<std::string_view> AfterHighlightedLine(std::string_view entry, std::string_view line, RawElement inside,
                                                     const SearchKeyword& keyword, std::size_t& spans)
{
    constexpr std::string_view open = "<span class=\"HiLite\">";
    constexpr std::string_view close = "</span>";
    const auto stretches = StretchesOf(line, inside);
    std::size_t hi = 0;
    std::size_t li = 0;
    while (li < line.size()) {
        // A "<" of the line is never where a span starts, so a span's opening is told from the book's bytes.
        if (line[li] != '<' && entry.substr(hi).starts_with(open)) {
            hi += open.size();
            const std::string_view word = entry.substr(hi, keyword.folded.size());
            if (word != line.substr(li, word.size()) || SearchFold(word) != keyword.folded) {
                return std::nullopt;
            }
            bool inOneStretch = false;
            for (const auto& [begin, end] : stretches) {
                inOneStretch = inOneStretch || (begin <= li && li + word.size() <= end);
            }
            if (!inOneStretch) {
                return std::nullopt;
            }
            hi += word.size();
            li += word.size();
            if (!entry.substr(hi).starts_with(close)) {
                return std::nullopt;
            }
            hi += close.size();
            ++spans;
        } else {
            if (hi >= entry.size() || entry[hi] != line[li]) {
                return std::nullopt;
            }
            ++hi;
            ++li;
        }
    }
    return entry.substr(hi);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    if (split == std::string_view::npos) {
        return 0;
    }
    const std::string typed = AnsiToUtf8(input.substr(0, split)); // any bytes as a typed keyword
    std::string_view line = input.substr(split + 1);
    line = line.substr(0, line.find('\r'));
    if (typed.size() < 2) {
        return 0;
    }
    const SearchKeyword keyword = MakeSearchKeyword(typed);
    const bool counted = line.size() >= 2; // a shorter line is nothing
    const bool marker = counted && line.find(kSectionMarker) != std::string_view::npos;
    const bool titled = counted && !marker && line.find(kTitleMarker) != std::string_view::npos;

    for (const Lead& lead : kLeads) {
        // The page's last line with its terminator and without.
        WriteScratchBook(std::string(lead.lines) + std::string(line) + (size % 2 == 0 ? "\r\n" : ""));
        ScanState state;
        const auto fragment = ScanBook(state, keyword, ScratchFiles());
        Require(fragment.has_value());
        Require(state.SectionIndex == lead.section + (marker ? 1 : 0));
        Require(state.CurrentTitle == (titled ? line : std::string_view()));
        Require(state.Inside == (counted ? ElementAtLineEnd(line, lead.inside) : lead.inside));
        Require(state.HitCount == 0 || state.HitCount == 1);

        const std::string entry = fragment->Joined();
        if (state.HitCount == 0) {
            Require(entry.empty());
            continue;
        }
        Require(!marker);
        Require(SearchFold(line).find(keyword.folded) != std::string::npos);
        Require(std::string_view(entry).starts_with(state.CurrentTitle));
        std::size_t spans = 0;
        const auto link = AfterHighlightedLine(std::string_view(entry).substr(state.CurrentTitle.size()), line,
                                               lead.inside, keyword, spans);
        Require(link.has_value() && spans > 0);

        // The link block names the line's section, and a named anchor that the line holds whole.
        const std::string linkStart =
            "<Div class=\"goLink\"><a href=\"VivodeRaruvazudu.htm?section=" + std::to_string(lead.section);
        const std::string_view linkEnd = "\">Go \xBB\xBB</a></Div>";
        Require(link->starts_with(linkStart) && link->ends_with(linkEnd) &&
                link->size() >= linkStart.size() + linkEnd.size());
        const std::string_view fragmentId =
            link->substr(linkStart.size(), link->size() - linkStart.size() - linkEnd.size());
        if (!fragmentId.empty()) {
            Require(fragmentId.front() == '#');
            const std::string anchor = "<a name=\"" + std::string(fragmentId.substr(1)) + "\"></a>";
            Require(line.find(anchor) != std::string_view::npos);
        }
    }
    return 0;
}
