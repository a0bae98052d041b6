#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "search/search_keyword.h"

// Finds, quickly, where in a run of book text the keyword (in any letter case), a section marker or a
// title marker occurs, so that the scan only looks closely at the few lines that can matter. It reports a
// position inside the occurrence's line; the exact test of that line is ScanLine's. It may also report a
// line that turns out to hold none of them, but it never skips one that does.
class LineCandidates {
public:
    explicit LineCandidates(const SearchKeyword& keyword);

    // The first position in [from, limit) where an occurrence begins (a marker is reported at its "="),
    // or limit when there is none there. Occurrences may run on past limit, up to the end of text.
    std::size_t Find(std::string_view text, std::size_t from, std::size_t limit) const;

private:
    bool OccursAt(std::string_view text, std::size_t at) const;

    enum class Mode {
        Keyword,     // look for the keyword and the markers
        MarkersOnly, // the keyword can never match (a character without a byte, or a CR in it)
        EveryLine,   // the empty keyword matches every line
    };
    Mode mode_ = Mode::Keyword;
    std::string folded_;
    // The bytes whose lower case is the keyword's first and last byte (a letter and its capital).
    std::array<unsigned char, 2> first_{};
    std::array<unsigned char, 2> last_{};
    std::size_t reach_ = 0; // how far past a position the quick test reads
};
