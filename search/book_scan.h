#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "search/line_text.h"
#include "search/results_fragment.h"
#include "search/search_files.h"
#include "search/search_keyword.h"

// Scanning the book page for a keyword. All text here is windows-1252 bytes; a line is one physical line
// of the page without its terminator (CR or CR LF; a lone LF is part of the line).

// The markup the scan relies on, compared exactly.
inline constexpr std::string_view kSectionMarker = "id=\"sections\"";
inline constexpr std::string_view kTitleMarker = "class=\"Title\"";

// What a search window keeps while it scans; ScanBook starts it afresh.
struct ScanState {
    std::int32_t SectionIndex = -1; // section of the current line; -1 before the first marker
    std::string CurrentTitle;       // the last title line read, markup and all
    std::int16_t HitCount = 0;
    RawElement Inside = RawElement::None; // the script, style or title element the next line starts in
};

// How a scan shares the thread: it lets pending events run through ThePlatform().yielder once before the
// first line and then whenever timeSlice has passed, and ends early once stop is requested.
struct ScanControl {
    std::stop_token stop;
    std::chrono::microseconds timeSlice = std::chrono::milliseconds(4);
    bool mapFile = true;                          // read the page in place where it can be mapped; else in blocks
    std::size_t blockSize = std::size_t{1} << 20; // bytes read at a time when not mapped; tests make it small
};

// Reads the whole book page and returns the results fragment: for every hit line, CurrentTitle, the
// highlighted line and its link block, in book order. nullopt when stopped (state then holds what was
// scanned so far). Throws Failure when the page cannot be read or a count overflows 16 bits (more than
// 32767 hits, or a hit in a section above 32767).
//
// Each line is taken as follows. The markers are found in the line as it stands, markup included: a section
// marker advances SectionIndex and is never a hit; a title line becomes CurrentTitle and can itself be a hit;
// a line of fewer than 2 bytes is nothing. Every line moves state.Inside on. A line is a hit when the folded
// keyword (SearchFold) occurs inside one stretch of its text (TextStretches); each such occurrence (from the
// left, never overlapping, within one stretch) is wrapped in the highlight span around the book's own bytes,
// and nothing is written inside a tag. The link block names the line's section, with "#" and the anchor name
// when the line has a named anchor.
//   keyword "river", in section 0: "<p class=\"river\"><a name=\"12\"></a>By the RIVER"
//   -> "<p class=\"river\"><a name=\"12\"></a>By the <span class=\"HiLite\">RIVER</span>"
//      "<Div class=\"goLink\"><a href=\"VivodeRaruvazudu.htm?section=0#12\">Go \xBB\xBB</a></Div>"
std::optional<ResultsFragment> ScanBook(ScanState& state, const SearchKeyword& keyword, const SearchFiles& files,
                                        const ScanControl& control = {});
