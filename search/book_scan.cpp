#include "search/book_scan.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "core/ansi_codec.h"
#include "core/book_place.h"
#include "core/failure.h"
#include "core/platform.h"
#include "search/book_blocks.h"
#include "search/line_candidates.h"
#include "search/mapped_file.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr std::string_view kAnchorOpen = "<a name=\"";
constexpr std::string_view kAnchorClose = "\"></a>";
constexpr std::string_view kSpanOpen = "<span class=\"HiLite\">";
constexpr std::string_view kSpanClose = "</span>";

// How much text the scan looks at between two looks at the clock.
constexpr std::size_t kSliceBytes = 64 * 1024;

// The folded keyword, with quick tests for its first and last bytes.
struct Needle {
    // A keyword that cannot match (no windows-1252 form) has an empty needle, which finds nothing.
    explicit Needle(const SearchKeyword& keyword)
        : folded(keyword.ansi ? std::string_view(keyword.folded) : std::string_view()),
          first(folded.empty() ? FoldForms{0xFF, 0} : FormsFoldingTo(static_cast<unsigned char>(folded.front()))),
          last(folded.empty() ? FoldForms{0xFF, 0} : FormsFoldingTo(static_cast<unsigned char>(folded.back())))
    {
    }
    std::string_view folded;
    FoldForms first;
    FoldForms last;
};

bool FoldedAt(const unsigned char* s, std::string_view folded)
{
    const auto& fold = SearchFoldTable();
    for (std::size_t k = 0; k < folded.size(); ++k) {
        if (fold[s[k]] != static_cast<unsigned char>(folded[k])) {
            return false;
        }
    }
    return true;
}

// Where the folded keyword first occurs in text at or after from; npos when nowhere.
std::size_t FindFolded(std::string_view text, std::size_t from, const Needle& needle)
{
    const std::size_t m = needle.folded.size();
    if (m == 0 || m > text.size()) {
        return std::string_view::npos;
    }
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t last = text.size() - m; // the last position an occurrence can begin at
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i firstOr = _mm_set1_epi8(static_cast<char>(needle.first.orMask));
    const __m128i firstValue = _mm_set1_epi8(static_cast<char>(needle.first.value));
    const __m128i lastOr = _mm_set1_epi8(static_cast<char>(needle.last.orMask));
    const __m128i lastValue = _mm_set1_epi8(static_cast<char>(needle.last.value));
    for (; i + m - 1 + 16 <= text.size(); i += 16) {
        const __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i lasts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + m - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(firsts, firstOr), firstValue),
                                            _mm_cmpeq_epi8(_mm_or_si128(lasts, lastOr), lastValue))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
            if (at > last) {
                return std::string_view::npos;
            }
            if (FoldedAt(s + at, needle.folded)) {
                return at;
            }
            mask &= mask - 1;
        }
    }
#endif
    for (; i <= last; ++i) {
        if ((s[i] | needle.first.orMask) == needle.first.value && FoldedAt(s + i, needle.folded)) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Appends the line with the keyword's occurrences in its text highlighted, and returns how many there are;
// inside goes from the element the line starts in to the one it ends in.
std::size_t AppendHighlighted(std::string& out, std::string_view line, const Needle& needle, RawElement& inside)
{
    const std::string_view folded = needle.folded;
    std::size_t occurrences = 0;
    std::size_t done = 0; // of the line, written already
    TextStretches stretches(line, inside);
    while (const auto stretch = stretches.Next()) {
        const std::size_t stretchStart = static_cast<std::size_t>(stretch->data() - line.data());
        for (std::size_t hit = FindFolded(*stretch, 0, needle); hit != std::string_view::npos;
             hit = FindFolded(*stretch, hit + folded.size(), needle)) {
            const std::size_t at = stretchStart + hit;
            out.append(line, done, at - done);
            out += kSpanOpen;
            out.append(line, at, folded.size());
            out += kSpanClose;
            done = at + folded.size();
            ++occurrences;
        }
    }
    out.append(line, done);
    inside = stretches.Inside();
    return occurrences;
}

struct MarkersHeld {
    bool section = false;
    bool title = false;
};

// Which markers the line holds. Both have a '"' at a fixed place, and a line has few: looking at each is
// quicker than two searches for the whole markers.
MarkersHeld MarkersIn(std::string_view line)
{
    constexpr std::size_t kSectionQuote = kSectionMarker.find('"');
    constexpr std::size_t kTitleQuote = kTitleMarker.find('"');
    MarkersHeld held;
    const char* const begin = line.data();
    const char* const end = begin + line.size();
    for (const char* quote = begin; quote != end; ++quote) {
        quote = static_cast<const char*>(std::memchr(quote, '"', static_cast<std::size_t>(end - quote)));
        if (quote == nullptr) {
            break;
        }
        const auto at = static_cast<std::size_t>(quote - begin);
        held.section =
            held.section || (at >= kSectionQuote && line.substr(at - kSectionQuote).starts_with(kSectionMarker));
        held.title = held.title || (at >= kTitleQuote && line.substr(at - kTitleQuote).starts_with(kTitleMarker));
    }
    return held;
}

// The part of ScanLine before the keyword: true when the line cannot be a hit (too short, or a section
// marker, which it then counts and reads through).
bool NeverAHit(ScanState& state, std::string_view line)
{
    if (line.size() < 2) {
        return true; // too short to open or close an element, so state.Inside stays
    }
    const MarkersHeld markers = MarkersIn(line);
    if (markers.section) {
        state.Inside = ElementAtLineEnd(line, state.Inside);
        // A count past the 32-bit range is left where it is; a hit there fails on its 16-bit link anyway.
        if (state.SectionIndex < std::numeric_limits<std::int32_t>::max()) {
            ++state.SectionIndex;
        }
        return true;
    }
    if (markers.title) {
        state.CurrentTitle.assign(line);
    }
    return false;
}

std::int16_t SectionArgument(std::int32_t sectionIndex)
{
    if (sectionIndex > std::numeric_limits<std::int16_t>::max()) {
        throw Failure("Overflow: a hit lies in a section numbered above 32767");
    }
    return static_cast<std::int16_t>(sectionIndex);
}

void CountHit(ScanState& state)
{
    if (state.HitCount == std::numeric_limits<std::int16_t>::max()) {
        throw Failure("Overflow: more than 32767 lines hold the keyword");
    }
    ++state.HitCount;
}

// The line of text that holds position at, given the start of a line at or before it.
struct LineSpan {
    std::size_t begin;
    std::size_t end;  // its CR, or the end of the text
    std::size_t next; // start of the following line
};

LineSpan LineHolding(std::string_view text, std::size_t lineStart, std::size_t at)
{
    std::size_t begin = lineStart;
    const std::size_t cr = text.substr(lineStart, at - lineStart).rfind('\r');
    if (cr != std::string_view::npos) {
        begin = lineStart + cr + 1;
        if (begin < text.size() && text[begin] == '\n') {
            ++begin; // the LF of a CR LF belongs to the terminator, not to the next line
        }
    }
    std::size_t end = text.find('\r', std::max(begin, at));
    if (end == std::string_view::npos) {
        end = text.size();
    }
    std::size_t next = end;
    if (next < text.size()) {
        ++next;
        if (next < text.size() && text[next] == '\n') {
            ++next;
        }
    }
    return {begin, end, next};
}

// Lets pending events run at most once per time slice, and tells whether the scan should go on.
class Pacer {
public:
    explicit Pacer(const ScanControl& control) : control_(control) {}

    bool YieldNow()
    {
        if (Yielder* yielder = ThePlatform().yielder) {
            yielder->Yield();
        }
        lastYield_ = std::chrono::steady_clock::now();
        return !control_.stop.stop_requested();
    }

    bool Progress(std::size_t bytesDone)
    {
        if (bytesDone < nextLook_) {
            return true;
        }
        nextLook_ = bytesDone + kSliceBytes;
        if (std::chrono::steady_clock::now() - lastYield_ < control_.timeSlice) {
            return true;
        }
        return YieldNow();
    }

private:
    const ScanControl& control_;
    std::chrono::steady_clock::time_point lastYield_;
    std::size_t nextLook_ = 0;
};

// Appends the link block of a hit line: its section, and "#" and the anchor name when the line has a named
// anchor (the first "<a name=\"" up to the first "\"></a>").
void AppendGoLink(std::string& out, std::string_view line, std::int16_t section, std::string_view vivodeFileName,
                  std::string_view paramString)
{
    std::optional<std::string_view> anchor;
    const std::size_t open = line.find(kAnchorOpen);
    if (open != std::string_view::npos) {
        const std::size_t nameStart = open + kAnchorOpen.size();
        const std::size_t close = line.find(kAnchorClose);
        if (close != std::string_view::npos && close >= nameStart) {
            anchor = line.substr(nameStart, close - nameStart);
        }
    }
    out += "<Div class=\"goLink\"><a href=\"";
    AppendGoLinkTarget(out, vivodeFileName, paramString, section, anchor);
    out += "\">Go \xBB\xBB</a></Div>";
}

// One line of the page, by the rules ScanBook states: a hit appends its entry to the fragment.
void ScanLine(ScanState& state, std::string_view line, const Needle& needle, const SearchFiles& files,
              ResultsFragment& fragment)
{
    if (NeverAHit(state, line)) {
        return;
    }
    // The entry is written as if the line were a hit, and taken back if it is none: one walk through the
    // line both tells and highlights.
    std::string& entry = fragment.PieceFor(state.CurrentTitle.size() + 2 * line.size() + 160);
    const std::size_t entryStart = entry.size();
    entry += state.CurrentTitle;
    if (AppendHighlighted(entry, line, needle, state.Inside) == 0) {
        entry.resize(entryStart);
        return;
    }
    CountHit(state);
    AppendGoLink(entry, line, SectionArgument(state.SectionIndex), files.VivodeFileName, files.ParamString);
}

} // namespace

std::optional<ResultsFragment> ScanBook(ScanState& state, const SearchKeyword& keyword, const SearchFiles& files,
                                        const ScanControl& control)
{
    state = ScanState{};
    ResultsFragment fragment;
    std::optional<MappedFile> mapped;
    std::optional<BookBlocks> blocks;
    if (control.mapFile) {
        mapped.emplace(files.URLPure);
    }
    if (!mapped || !mapped->Mapped()) {
        blocks.emplace(files.URLPure, control.blockSize);
    }
    const LineCandidates candidates(keyword);
    const Needle needle(keyword);
    Pacer pacer(control);
    if (!pacer.YieldNow()) {
        return std::nullopt;
    }

    // Only the lines that hold a marker, the keyword, or a tag that can open or close a script, style or
    // title element change anything, and they are few: the rest are skipped without being looked at one
    // by one. A run is the whole page when it is mapped, else a block of whole lines.
    std::size_t runsDone = 0;
    const auto scanRun = [&](std::string_view text) {
        std::size_t at = 0;
        std::size_t lineStart = 0;
        while (at < text.size()) {
            const std::size_t limit = std::min(text.size(), at + kSliceBytes);
            const std::size_t found = candidates.Find(text, at, limit, state.Inside);
            if (found == limit) {
                at = limit;
            } else {
                const LineSpan span = LineHolding(text, lineStart, found);
                ScanLine(state, text.substr(span.begin, span.end - span.begin), needle, files, fragment);
                at = lineStart = span.next;
            }
            if (!pacer.Progress(runsDone + at)) {
                return false;
            }
        }
        runsDone += text.size();
        return true;
    };
    if (blocks) {
        while (const auto run = blocks->Next()) {
            if (!scanRun(*run)) {
                return std::nullopt;
            }
        }
    } else if (!scanRun(mapped->Text())) {
        return std::nullopt;
    }
    return fragment;
}
