#include "tests/search/scan_reference.h"

#include <limits>

#include "core/ansi_codec.h"

namespace {

const std::string kLinkFile = "VivodeRaruvazudu.htm";
const std::string kParam = "?section=";

bool ReferenceScanLine(ScanState& state, const std::string& line, const SearchKeyword& keyword)
{
    if (line.size() < 2) {
        return false;
    }
    if (line.find("id=\"sections\"") != std::string::npos) {
        ++state.SectionIndex;
        return false;
    }
    if (line.find("class=\"Title\"") != std::string::npos) {
        state.CurrentTitle = line;
    }
    return keyword.ansi && AnsiLower(line).find(AnsiLower(*keyword.ansi)) != std::string::npos;
}

std::string ReferenceHighlight(const std::string& line, const SearchKeyword& keyword)
{
    std::string text = AnsiLower(line);
    const std::string find = AnsiLower(*keyword.ansi);
    const std::string span = "<span class=\"HiLite\">" + keyword.pageText + "</span>";
    for (std::size_t at = text.find(find); at != std::string::npos && !find.empty(); at = text.find(find, at)) {
        text.replace(at, find.size(), span);
        at += span.size();
    }
    return text;
}

} // namespace

ReferenceResult ReferenceScan(std::string_view book, const SearchKeyword& keyword)
{
    ReferenceResult result;
    std::size_t at = 0;
    while (at < book.size()) {
        // Line Input: up to a CR, which a following LF joins; a lone LF stays in the line.
        const std::size_t cr = std::min(book.find('\r', at), book.size());
        const std::string line(book.substr(at, cr - at));
        at = cr + 1;
        if (at < book.size() && book[at] == '\n') {
            ++at;
        }
        if (ReferenceScanLine(result.state, line, keyword)) {
            if (result.state.HitCount == std::numeric_limits<std::int16_t>::max() ||
                result.state.SectionIndex > std::numeric_limits<std::int16_t>::max()) {
                result.overflow = true;
                return result;
            }
            ++result.state.HitCount;
            result.fragment +=
                result.state.CurrentTitle + ReferenceHighlight(line, keyword) +
                MakeGoLink(line, static_cast<std::int16_t>(result.state.SectionIndex), kLinkFile, kParam);
        }
    }
    return result;
}
