#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "search/line_text.h"
#include "search/search_keyword.h"

// Finds, quickly, where in a run of book text the folded keyword, a section marker, a title marker or a
// tag that may open or close a script, style or title element occurs, so that the scan only looks closely at the few
// lines that can matter. It reports a position inside the occurrence's line; the exact test of that line is ScanLine's.
// It may also report a line that turns out to hold none of them, but it never skips one that does.
class LineCandidates {
public:
    explicit LineCandidates(const SearchKeyword& keyword);

    // The first position in [from, limit) where an occurrence begins (a marker is reported at its "="),
    // or limit when there is none there. Occurrences may run on past limit, up to the end of text. inside
    // is the element the text at from lies in: outside one, "<script", "<style" and "<title" are looked
    // for; inside one, its closing "</name".
    std::size_t Find(std::string_view text, std::size_t from, std::size_t limit, RawElement inside) const;

private:
    bool OccursAt(std::string_view text, std::size_t at, RawElement inside) const;

    enum class Mode {
        Keyword,     // look for the keyword and the markers
        MarkersOnly, // the keyword can never match (empty, a character without a byte, a CR or "<" in it)
        EveryLine,   // its first or last byte has too many forms to look for quickly
    };
    Mode mode_ = Mode::Keyword;
    std::string folded_;
    // The bytes that fold to the keyword's first and last byte (a letter and its capital; a quote and
    // its two curly forms), repeated to fill.
    std::array<unsigned char, 3> first_{};
    std::array<unsigned char, 3> last_{};
    std::size_t reach_ = 0; // how far past a position the quick test reads
};
