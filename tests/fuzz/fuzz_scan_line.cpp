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

    for (const RawElement inside : {RawElement::None, RawElement::Script, RawElement::Title}) {
        ScanState state;
        state.SectionIndex = 3;
        state.Inside = inside;
        const bool hit = ScanLine(state, line, keyword);
        const bool marker = line.find(kSectionMarker) != std::string_view::npos;
        Require(state.SectionIndex == (marker && line.size() >= 2 ? 4 : 3));
        Require(!(hit && marker));
        Require(!hit || SearchFold(line).find(keyword.folded) != std::string::npos);
        Require(state.Inside == (line.size() < 2 ? inside : ElementAtLineEnd(line, inside)));

        // The book's own bytes come back when the inserted spans are taken out, and every span holds an
        // occurrence of the keyword that starts outside a tag (a "<" of the line is never where one starts).
        const std::string highlighted = HighlightKeyword(line, keyword, inside);
        const std::string open = "<span class=\"HiLite\">";
        const std::string close = "</span>";
        std::size_t li = 0;
        std::size_t spans = 0;
        for (std::size_t hi = 0; hi < highlighted.size();) {
            if (li < line.size() && line[li] != '<' && highlighted.compare(hi, open.size(), open) == 0) {
                hi += open.size();
                const std::string_view word = std::string_view(highlighted).substr(hi, keyword.folded.size());
                Require(word == line.substr(li, word.size()) && SearchFold(word) == keyword.folded);
                hi += word.size();
                li += word.size();
                Require(highlighted.compare(hi, close.size(), close) == 0);
                hi += close.size();
                ++spans;
            } else {
                Require(li < line.size() && highlighted[hi] == line[li]);
                ++hi;
                ++li;
            }
        }
        Require(li == line.size());
        Require(spans == 0 || hit || marker || line.size() < 2);
        Require(!hit || spans > 0);
    }
    const std::string link = MakeGoLink(line, 7, "VivodeRaruvazudu.htm", "?section=");
    Require(link.rfind("<Div class=\"goLink\"><a href=\"VivodeRaruvazudu.htm?section=7", 0) == 0);
    Require(link.ends_with("\">Go \xBB\xBB</a></Div>"));
    return 0;
}
