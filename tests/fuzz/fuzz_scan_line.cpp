// One line and a keyword, as any bytes: the line steps complete for every input, and their results keep
// what the results page relies on.
//   input: keyword bytes, a NUL, line bytes (a line holds no CR)
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/ansi_codec.h"
#include "search/book_scan.h"

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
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

    ScanState state;
    state.SectionIndex = 3;
    const bool hit = ScanLine(state, line, keyword);
    const bool marker = line.find(kSectionMarker) != std::string_view::npos;
    Require(state.SectionIndex == (marker && line.size() >= 2 ? 4 : 3));
    Require(!(hit && marker));
    Require(!hit || AnsiLower(line).find(keyword.folded) != std::string::npos);

    if (hit) {
        const std::string highlighted = HighlightKeyword(line, keyword);
        // Outside the spans the line is lower-cased: taking the spans out gives the lower-cased line back.
        const std::string open = "<span class=\"HiLite\">" + keyword.pageText + "</span>";
        std::string restored;
        for (std::size_t at = 0; at < highlighted.size();) {
            if (highlighted.compare(at, open.size(), open) == 0) {
                restored += keyword.folded;
                at += open.size();
            } else {
                restored += highlighted[at++];
            }
        }
        Require(restored == AnsiLower(line));
    }
    const std::string link = MakeGoLink(line, 7, "VivodeRaruvazudu.htm", "?section=");
    Require(link.rfind("<Div class=\"goLink\"><a href=\"VivodeRaruvazudu.htm?section=7", 0) == 0);
    Require(link.ends_with("\">Go \xBB\xBB</a></Div>"));
    return 0;
}
