#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// What of a book line is text. A tag runs from "<" to the next ">" on the same line, or to the line's end;
// what lies outside tags is text, except the content of a script, style or title element, which may run
// on over many lines. Character references are text as written.

// The element whose content a line starts in (its content is not text).
enum class RawElement : std::uint8_t { None, Script, Style, Title };

// Walks one line's stretches of text, left to right. A stretch lies between two tags (or a tag and the
// line's start or end) and is never empty.
//   "<p>By the <i>River</i>" -> "By the ", "River"
//   "x<style>p { }</STYLE>y" -> "x", "y"
//   ("a</script>b", starting inside Script) -> "b"
class TextStretches {
public:
    TextStretches(std::string_view line, RawElement inside) : line_(line), inside_(inside) {}

    // The next stretch, or nullopt when the line has no more; its position in the line is its data()
    // minus the line's.
    std::optional<std::string_view> Next();

    // The element open where the walk has got to: once Next has given nullopt, the one the next line
    // starts in.
    RawElement Inside() const { return inside_; }

private:
    void SkipTag(std::size_t open);

    std::string_view line_;
    RawElement inside_;
    std::size_t at_ = 0;
};

// The element a line ends in, given the one it starts in: TextStretches walked to its end.
RawElement ElementAtLineEnd(std::string_view line, RawElement inside);

// True when the tag name (ASCII lower-case letters) is at text[at], in any letter case.
bool TagNameAt(std::string_view text, std::size_t at, std::string_view name);

// The name that opens and closes the element ("script"); empty for None.
std::string_view ElementName(RawElement element);
