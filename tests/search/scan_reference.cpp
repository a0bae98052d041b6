#include "tests/search/scan_reference.h"

#include <limits>
#include <utility>
#include <vector>

#include "core/ansi_codec.h"

namespace {

const std::string kLinkFile = "VivodeRaruvazudu.htm";
const std::string kParam = "?section=";

// Folding spelled out: the code page's lower case, then the curly quotes made straight.
std::string Fold(const std::string& text)
{
    std::string folded = text;
    for (char& c : folded) {
        c = static_cast<char>(AnsiLowerTable()[static_cast<unsigned char>(c)]);
        if (c == '\x91' || c == '\x92') {
            c = '\'';
        } else if (c == '\x93' || c == '\x94') {
            c = '"';
        }
    }
    return folded;
}

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The line read byte by byte: the text stretches as [begin, end) pairs; inside is the element ("script",
// "style", "title" or "") the line starts in, and is left as the one it ends in.
std::vector<std::pair<std::size_t, std::size_t>> Stretches(const std::string& line, std::string& inside)
{
    std::vector<std::pair<std::size_t, std::size_t>> stretches;
    std::size_t stretchBegin = 0;
    std::size_t i = 0;
    const auto endStretch = [&](std::size_t end) {
        if (end > stretchBegin) {
            stretches.emplace_back(stretchBegin, end);
        }
    };
    while (i < line.size()) {
        if (!inside.empty()) {
            if (AsciiLower(line.substr(i, 2 + inside.size())) == "</" + inside) {
                inside.clear(); // and the closing tag is read as a tag below
            } else {
                ++i;
                stretchBegin = i;
                continue;
            }
        }
        if (line[i] != '<') {
            ++i;
            continue;
        }
        endStretch(i);
        std::size_t end = i + 1;
        while (end < line.size() && line[end] != '>') {
            ++end;
        }
        const std::string tag = line.substr(i, end < line.size() ? end + 1 - i : end - i);
        std::size_t nameEnd = 1;
        while (nameEnd < tag.size() && std::string(" \t/>").find(tag[nameEnd]) == std::string::npos) {
            ++nameEnd;
        }
        const std::string name = AsciiLower(tag.substr(1, nameEnd - 1));
        const bool selfClosing = tag.size() >= 3 && tag.ends_with("/>");
        if ((name == "script" || name == "style" || name == "title") && !selfClosing) {
            inside = name;
        }
        i += tag.size();
        stretchBegin = i;
    }
    if (inside.empty()) {
        endStretch(line.size());
    }
    return stretches;
}

bool ReferenceScanLine(ScanState& state, std::string& inside, const std::string& line, const SearchKeyword& keyword)
{
    const auto stretches = Stretches(line, inside);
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
    if (!keyword.ansi || keyword.ansi->empty()) {
        return false;
    }
    const std::string find = Fold(*keyword.ansi);
    for (const auto& [begin, end] : stretches) {
        if (Fold(line.substr(begin, end - begin)).find(find) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The link block: the section, and "#" with the anchor's name when the line names one (from the first
// <a name=" to the first "></a>, which must not come before the name starts).
std::string ReferenceLink(const std::string& line, int section)
{
    std::string target = kLinkFile + kParam + std::to_string(section);
    const std::string open = "<a name=\"";
    const std::size_t nameStart = line.find(open);
    const std::size_t close = line.find("\"></a>");
    if (nameStart != std::string::npos && close != std::string::npos && close >= nameStart + open.size()) {
        target += "#" + line.substr(nameStart + open.size(), close - nameStart - open.size());
    }
    return "<Div class=\"goLink\"><a href=\"" + target + "\">Go \xBB\xBB</a></Div>";
}

std::string ReferenceHighlight(const std::string& line, std::string inside, const SearchKeyword& keyword)
{
    const std::string find = Fold(*keyword.ansi);
    std::string out;
    std::size_t done = 0;
    for (const auto& [begin, end] : Stretches(line, inside)) {
        const std::string folded = Fold(line.substr(begin, end - begin));
        for (std::size_t at = folded.find(find); at != std::string::npos; at = folded.find(find, at + find.size())) {
            out += line.substr(done, begin + at - done);
            out += "<span class=\"HiLite\">" + line.substr(begin + at, find.size()) + "</span>";
            done = begin + at + find.size();
        }
    }
    return out + line.substr(done);
}

} // namespace

ReferenceResult ReferenceScan(std::string_view book, const SearchKeyword& keyword)
{
    ReferenceResult result;
    std::string inside; // the script, style or title element the next line starts in
    std::size_t at = 0;
    while (at < book.size()) {
        // Line Input: up to a CR, which a following LF joins; a lone LF stays in the line.
        const std::size_t cr = std::min(book.find('\r', at), book.size());
        const std::string line(book.substr(at, cr - at));
        at = cr + 1;
        if (at < book.size() && book[at] == '\n') {
            ++at;
        }
        const std::string lineStartsIn = inside;
        if (ReferenceScanLine(result.state, inside, line, keyword)) {
            if (result.state.HitCount == std::numeric_limits<std::int16_t>::max() ||
                result.state.SectionIndex > std::numeric_limits<std::int16_t>::max()) {
                result.overflow = true;
                return result;
            }
            ++result.state.HitCount;
            result.fragment += result.state.CurrentTitle + ReferenceHighlight(line, lineStartsIn, keyword) +
                               ReferenceLink(line, result.state.SectionIndex);
        }
    }
    return result;
}
