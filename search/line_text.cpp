/*
 * Splits one line into its stretches of text, walking tags from '<' to '>'. The inside_ field
 * carries the script, style or title element whose content is being skipped, and ElementAtLineEnd
 * hands that state from one line's end to the next line's start. Next finds each '<' and passes
 * the tag to SkipTag, which moves past it and sets inside_ from the tag's name; while inside_ is
 * set, Next jumps straight to the closing tag.
 */
#include "search/line_text.h"

#include <array>

namespace {

constexpr std::array<RawElement, 3> kRawElements = {RawElement::Script, RawElement::Style, RawElement::Title};

} // namespace

bool TagNameAt(std::string_view line, std::size_t at, std::string_view name)
{
    if (at > line.size() || line.size() - at < name.size()) {
        return false;
    }
    for (std::size_t k = 0; k < name.size(); ++k) {
        // OR with 0x20 lowers an ASCII capital ('S' 0x53 -> 's' 0x73) and leaves lower-case
        // letters as they are, which is why name must hold only lower-case letters.
        if ((static_cast<unsigned char>(line[at + k]) | 0x20) != static_cast<unsigned char>(name[k])) {
            return false;
        }
    }
    return true;
}

namespace {

// The element that a tag's name opens: the name followed by a blank, a tab, "/", ">" or the line's end.
RawElement ElementNamedAt(std::string_view line, std::size_t at)
{
    for (const RawElement element : kRawElements) {
        const std::string_view name = ElementName(element);
        if (TagNameAt(line, at, name)) {
            const std::size_t after = at + name.size();
            // This boundary keeps "<scripts>" from opening an element. "<script" at the line's
            // very end does open one, and its tag runs on to the line's end.
            if (after == line.size() || line[after] == ' ' || line[after] == '\t' || line[after] == '/' ||
                line[after] == '>') {
                return element;
            }
        }
    }
    return RawElement::None;
}

// Where the element's content ends: its first "</name", whatever follows; npos when not on this line.
std::size_t ClosingAt(std::string_view line, std::size_t from, RawElement element)
{
    const std::string_view name = ElementName(element);
    // Only "</" and the name are checked, so "</scriptx" also ends Script.
    for (std::size_t at = line.find("</", from); at != std::string_view::npos; at = line.find("</", at + 1)) {
        if (TagNameAt(line, at + 2, name)) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::string_view ElementName(RawElement element)
{
    switch (element) {
    case RawElement::Script:
        return "script";
    case RawElement::Style:
        return "style";
    case RawElement::Title:
        return "title";
    case RawElement::None:
        break;
    }
    return {};
}

void TextStretches::SkipTag(std::size_t open)
{
    const std::size_t close = line_.find('>', open + 1);
    at_ = close == std::string_view::npos ? line_.size() : close + 1;
    // A tag ending in "/>", such as "<script/>", opens no element. A tag with no '>' on this line
    // runs to the line's end and can still open one.
    const bool selfClosing = close != std::string_view::npos && close > open + 1 && line_[close - 1] == '/';
    if (!selfClosing) {
        inside_ = ElementNamedAt(line_, open + 1);
    }
}

std::optional<std::string_view> TextStretches::Next()
{
    while (at_ < line_.size()) {
        if (inside_ != RawElement::None) {
            const std::size_t closing = ClosingAt(line_, at_, inside_);
            if (closing == std::string_view::npos) {
                at_ = line_.size();
                break;
            }
            // The closing tag is found again by the '<' search below and goes through SkipTag.
            // There ElementNamedAt sees '/' and leaves inside_ at None.
            inside_ = RawElement::None;
            at_ = closing; // the closing tag is a tag like any other
        }
        const std::size_t open = line_.find('<', at_);
        const std::size_t textEnd = open == std::string_view::npos ? line_.size() : open;
        const std::string_view text = line_.substr(at_, textEnd - at_);
        if (open == std::string_view::npos) {
            at_ = line_.size();
        } else {
            SkipTag(open);
        }
        // Two tags in a row ("<p><i>") give an empty stretch, which the loop skips rather than
        // returns.
        if (!text.empty()) {
            return text;
        }
    }
    return std::nullopt;
}

RawElement ElementAtLineEnd(std::string_view line, RawElement inside)
{
    TextStretches stretches(line, inside);
    while (stretches.Next()) {
    }
    return stretches.Inside();
}
