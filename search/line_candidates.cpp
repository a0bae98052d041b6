#include "search/line_candidates.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "search/book_scan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Both markers hold '"' followed by a letter that is rare behind it: `id="sections"` at 3, `class="Title"`
// at 6. The quick test looks for '"' or '<' before s or t in either case, which finds both markers and every
// tag that may open or close a script, style or title element.
constexpr std::size_t kSectionAnchor = 3;
constexpr std::size_t kTitleAnchor = 6;
static_assert(kSectionMarker.substr(kSectionAnchor, 2) == "\"s");
static_assert(kTitleMarker.substr(kTitleAnchor, 2) == "\"T");

bool MarkerAt(std::string_view text, std::size_t anchor, std::size_t offset, std::string_view marker)
{
    return anchor >= offset && text.substr(anchor - offset, marker.size()) == marker;
}

// A tag that may change which element the text is in: one that may open an element outside them, the
// closing one inside. TextStretches has the last word on the line.
bool ElementTagAt(std::string_view text, std::size_t at, RawElement inside)
{
    if (text[at] != '<' || at + 1 >= text.size()) {
        return false;
    }
    if (inside != RawElement::None) {
        return text[at + 1] == '/' && TagNameAt(text, at + 2, ElementName(inside));
    }
    return TagNameAt(text, at + 1, "script") || TagNameAt(text, at + 1, "style") || TagNameAt(text, at + 1, "title");
}

// About how often a byte occurs in the book's kind of text (English prose in HTML), per ten thousand: the
// quick test keys on the keyword's rarest bytes, so that few positions need the exact test.
int Commonness(unsigned char byte)
{
    static constexpr std::string_view kLetters = "etaoinshrdlcumwfgypbvkjxqz";
    static constexpr std::array<int, 26> kLetterCommonness = {600, 450, 400, 380, 350, 350, 320, 300, 300,
                                                              210, 200, 140, 140, 120, 110, 110, 100, 100,
                                                              95,  75,  50,  40,  8,   8,   5,   4};
    if (byte >= 'a' && byte <= 'z') {
        return kLetterCommonness[kLetters.find(static_cast<char>(byte))];
    }
    if (byte >= 'A' && byte <= 'Z') {
        return kLetterCommonness[kLetters.find(static_cast<char>(byte - 'A' + 'a'))] / 10 + 1;
    }
    switch (byte) {
    case ' ':
        return 1000;
    case '<':
    case '>':
    case '"':
    case '=':
    case '/':
        return 150;
    case '.':
    case ',':
    case '\r':
    case '\n':
        return 60;
    default:
        break;
    }
    if (byte >= '0' && byte <= '9') {
        return 50;
    }
    return byte < 0x80 ? 10 : 2;
}

} // namespace

LineCandidates::LineCandidates(const SearchKeyword& keyword, bool wide)
{
#if defined(__x86_64__)
    wide_ = wide && __builtin_cpu_supports("avx2");
#else
    (void)wide;
#endif
    if (!keyword.ansi || keyword.folded.empty() || keyword.folded.find_first_of("\r<") != std::string::npos) {
        // No text holds a CR or a "<", so such a keyword cannot match either: a quick test no byte passes.
        quick_[0] = quick_[1] = QuickByte{0, 0xFF, 0x00};
        return;
    }
    keywordOn_ = true;
    folded_ = keyword.folded;

    // Each of the keyword's bytes as a quick test, and how many positions of ordinary text would pass it.
    std::vector<std::pair<int, QuickByte>> ranked;
    for (std::size_t offset = 0; offset < folded_.size(); ++offset) {
        const FoldForms forms = FormsFoldingTo(static_cast<unsigned char>(folded_[offset]));
        const QuickByte quick{offset, forms.orMask, forms.value};
        int passing = 0;
        for (int b = 0; b < 256; ++b) {
            if ((b | quick.orMask) == quick.value) {
                passing += Commonness(static_cast<unsigned char>(b));
            }
        }
        ranked.emplace_back(passing, quick);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    quick_[0] = ranked[0].second;
    quick_[1] = ranked[ranked.size() > 1 ? 1 : 0].second;
    reach_ = std::max({reach_, quick_[0].offset, quick_[1].offset});
}

bool LineCandidates::OccursAt(std::string_view text, std::size_t at, RawElement inside) const
{
    if (text[at] == '"' &&
        (MarkerAt(text, at, kSectionAnchor, kSectionMarker) || MarkerAt(text, at, kTitleAnchor, kTitleMarker))) {
        return true;
    }
    if (ElementTagAt(text, at, inside)) {
        return true;
    }
    if (!keywordOn_ || at + folded_.size() > text.size()) {
        return false;
    }
    const auto& fold = SearchFoldTable();
    for (std::size_t k = 0; k < folded_.size(); ++k) {
        if (fold[static_cast<unsigned char>(text[at + k])] != static_cast<unsigned char>(folded_[k])) {
            return false;
        }
    }
    return true;
}

#if defined(__x86_64__)
namespace {

// What the wide quick test compares with, each byte repeated 32 times (a table repeated in each half).
struct WideTest {
    __m256i ltOrQuote; // by low nibble: '<' at 0xC, '"' at 0x2, elsewhere a byte of another low nibble
    __m256i sOrT;      // by low nibble: 's' at 0x3, 't' at 0x4, elsewhere likewise
    __m256i caseBit, or0, value0, or1, value1;
    std::size_t offset0, offset1;
};

__attribute__((target("avx2"))) inline __m256i Load32(const unsigned char* at)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// True bytes (-1) where a byte is one of the table's: the table entry its low nibble picks is itself. A
// byte with the high bit set picks 0 and is none.
__attribute__((target("avx2"), always_inline)) inline __m256i InTable(__m256i bytes, __m256i table)
{
    return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, bytes), bytes);
}

// The quick test of 32 positions from p, outside elements: -1 where a candidate begins.
__attribute__((target("avx2"), always_inline)) inline __m256i WideFlags(const unsigned char* p, const WideTest& t)
{
    const __m256i markup =
        _mm256_and_si256(InTable(Load32(p), t.ltOrQuote), InTable(_mm256_or_si256(Load32(p + 1), t.caseBit), t.sOrT));
    const __m256i quick0 = _mm256_cmpeq_epi8(_mm256_or_si256(Load32(p + t.offset0), t.or0), t.value0);
    const __m256i quick1 = _mm256_cmpeq_epi8(_mm256_or_si256(Load32(p + t.offset1), t.or1), t.value1);
    return _mm256_or_si256(markup, _mm256_and_si256(quick0, quick1));
}

} // namespace

// The quick test outside elements, 128 positions at a time, on processors that have AVX2 (most x86-64
// ones made since 2013). Returns where it got to: a candidate that passes the exact test (found is then
// set), or the first position it did not test.
__attribute__((target("avx2"))) std::size_t LineCandidates::FindWide(std::string_view text, std::size_t at,
                                                                     std::size_t limit, bool& found) const
{
    constexpr std::size_t kStep = 128;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const auto byte = [](unsigned char b) { return static_cast<char>(b); };
    // Entry i of a table that matches no byte: a byte whose low nibble is not i.
    std::array<char, 16> ltOrQuote{};
    std::array<char, 16> sOrT{};
    for (std::size_t i = 0; i < 16; ++i) {
        ltOrQuote[i] = sOrT[i] = byte(static_cast<unsigned char>((i + 1) & 0x0F));
    }
    ltOrQuote[0xC] = '<';
    ltOrQuote[0x2] = '"';
    sOrT[0x3] = 's';
    sOrT[0x4] = 't';
    WideTest t{};
    t.ltOrQuote = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(ltOrQuote.data())));
    t.sOrT = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sOrT.data())));
    t.caseBit = _mm256_set1_epi8(0x20);
    t.or0 = _mm256_set1_epi8(byte(quick_[0].orMask));
    t.value0 = _mm256_set1_epi8(byte(quick_[0].value));
    t.or1 = _mm256_set1_epi8(byte(quick_[1].orMask));
    t.value1 = _mm256_set1_epi8(byte(quick_[1].value));
    t.offset0 = quick_[0].offset;
    t.offset1 = quick_[1].offset;
    const std::size_t end = text.size() < reach_ ? 0 : std::min(limit, text.size() - reach_);
    while (at + kStep <= end) {
        const __m256i a = WideFlags(s + at, t);
        const __m256i b = WideFlags(s + at + 32, t);
        const __m256i c = WideFlags(s + at + 64, t);
        const __m256i d = WideFlags(s + at + 96, t);
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a, b), _mm256_or_si256(c, d));
        if (_mm256_testz_si256(any, any) == 0) {
            for (const __m256i* half : {&a, &c}) {
                const __m256i& second = half == &a ? b : d;
                const std::size_t base = at + (half == &a ? 0 : 64);
                std::uint64_t mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(*half)) |
                                     (std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(second))} << 32);
                while (mask != 0) {
                    const std::size_t candidate = base + static_cast<std::size_t>(std::countr_zero(mask));
                    if (OccursAt(text, candidate, RawElement::None)) {
                        found = true;
                        return candidate;
                    }
                    mask &= mask - 1;
                }
            }
        }
        at += kStep;
    }
    return at;
}
#endif

std::size_t LineCandidates::Find(std::string_view text, std::size_t from, std::size_t limit, RawElement inside) const
{
    std::size_t at = from;
#if defined(__x86_64__)
    if (wide_ && inside == RawElement::None) {
        bool found = false;
        at = FindWide(text, at, limit, found);
        if (found) {
            return at;
        }
    }
#endif
#if defined(__SSE2__)
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    // Per position: '<' or '"' before s or t in either case (inside an element, '"' so, or '<' before
    // '/'), or the keyword's two rarest bytes in their places. Only where one of these holds does the
    // exact test run.
    constexpr std::size_t kWidth = 16;
    const auto bytes = [](unsigned char b) { return _mm_set1_epi8(static_cast<char>(b)); };
    const __m128i lt = bytes('<'), quote = bytes('"'), slash = bytes('/'), caseBit = bytes(0x20);
    const __m128i lowS = bytes('s'), lowT = bytes('t');
    const __m128i or0 = bytes(quick_[0].orMask), value0 = bytes(quick_[0].value);
    const __m128i or1 = bytes(quick_[1].orMask), value1 = bytes(quick_[1].value);
    const bool outside = inside == RawElement::None;
    const std::size_t offset0 = quick_[0].offset, offset1 = quick_[1].offset;
    while (at + kWidth <= limit && at + kWidth + reach_ <= text.size()) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at + 1));
        const __m128i nextLow = _mm_or_si128(next, caseBit);
        const __m128i beforeST = _mm_or_si128(_mm_cmpeq_epi8(nextLow, lowS), _mm_cmpeq_epi8(nextLow, lowT));
        const __m128i isLt = _mm_cmpeq_epi8(here, lt);
        const __m128i isQuote = _mm_cmpeq_epi8(here, quote);
        __m128i flags =
            outside ? _mm_and_si128(_mm_or_si128(isLt, isQuote), beforeST)
                    : _mm_or_si128(_mm_and_si128(isQuote, beforeST), _mm_and_si128(isLt, _mm_cmpeq_epi8(next, slash)));
        const __m128i k0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at + offset0));
        const __m128i k1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at + offset1));
        const __m128i keyword =
            _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(k0, or0), value0), _mm_cmpeq_epi8(_mm_or_si128(k1, or1), value1));
        flags = _mm_or_si128(flags, keyword);
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(flags));
        while (mask != 0) {
            const std::size_t candidate = at + static_cast<std::size_t>(std::countr_zero(mask));
            if (OccursAt(text, candidate, inside)) {
                return candidate;
            }
            mask &= mask - 1;
        }
        at += kWidth;
    }
#endif
    for (; at < limit; ++at) {
        if (OccursAt(text, at, inside)) {
            return at;
        }
    }
    return limit;
}
