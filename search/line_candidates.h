#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "search/line_text.h"
#include "search/search_keyword.h"

// Finds, quickly (many positions at a time with the processor's vector instructions), where in a run of
// book text the folded keyword, a section marker, a title marker or a tag that may open or close a script,
// style or title element occurs, so that the scan only looks closely at the few lines that can matter. It
// reports a position inside the occurrence's line; the exact test of that line is ScanLine's. It may also
// report a line that turns out to hold none of them, but it never skips one that does.
class LineCandidates {
public:
    // wide: use AVX2 where the processor has it (tests turn it off to try the 16-byte path).
    explicit LineCandidates(const SearchKeyword& keyword, bool wide = true);

    // The first position in [from, limit) where an occurrence begins (a marker is reported at its first
    // '"'), or limit when there is none there. Occurrences may run on past limit, up to the end of text. inside
    // is the element the text at from lies in: outside one, "<script", "<style" and "<title" are looked
    // for; inside one, its closing "</name".
    std::size_t Find(std::string_view text, std::size_t from, std::size_t limit, RawElement inside) const;

private:
    bool OccursAt(std::string_view text, std::size_t at, RawElement inside) const;
#if defined(__x86_64__)
    std::size_t FindWide(std::string_view text, std::size_t at, std::size_t limit, bool& found) const;
#endif

    // A byte of the keyword as the quick test sees it: a byte b may be one of its forms when
    // (b | orMask) == value. That takes in every form (a letter and its capital, a quote and its curly
    // forms) and now and then a byte that is none; the exact test weeds those out.
    struct QuickByte {
        std::size_t offset = 0;
        unsigned char orMask = 0;
        unsigned char value = 0;
    };

    bool wide_ = false;
    bool keywordOn_ = false; // false: the keyword can never match (empty, a character without a byte, a CR
                             // or "<" in it), only markers and element tags are looked for
    std::string folded_;
    std::array<QuickByte, 2> quick_{}; // the keyword's two rarest bytes
    std::size_t reach_ = 2;            // how far past a position the quick test reads
};
