#include "search/line_candidates.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/ansi_codec.h"
#include "search/book_scan.h"

namespace {

// Positions are tested 64 at a time in a loop of fixed length, which the compiler turns into vector
// instructions with no code written for one kind of processor.
constexpr std::size_t kChunk = 64;

// Both markers hold `="` followed by a letter that is rare behind it: `id="sections"` at 2, `class="Title"`
// at 5. Testing that one spot finds both.
constexpr std::size_t kSectionAnchor = 2;
constexpr std::size_t kTitleAnchor = 5;
static_assert(kSectionMarker.substr(kSectionAnchor, 3) == "=\"s");
static_assert(kTitleMarker.substr(kTitleAnchor, 3) == "=\"T");

std::vector<unsigned char> BytesFoldingTo(unsigned char folded)
{
    const auto& fold = SearchFoldTable();
    std::vector<unsigned char> bytes;
    for (int b = 0; b < 256; ++b) {
        if (fold[static_cast<std::size_t>(b)] == folded) {
            bytes.push_back(static_cast<unsigned char>(b));
        }
    }
    return bytes;
}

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

} // namespace

LineCandidates::LineCandidates(const SearchKeyword& keyword)
{
    if (!keyword.ansi || keyword.folded.empty() || keyword.folded.find_first_of("\r<") != std::string::npos) {
        mode_ = Mode::MarkersOnly; // no text holds a CR or a "<", so such a keyword cannot match either
    } else {
        folded_ = keyword.folded;
        const auto firstBytes = BytesFoldingTo(static_cast<unsigned char>(folded_.front()));
        const auto lastBytes = BytesFoldingTo(static_cast<unsigned char>(folded_.back()));
        if (firstBytes.empty() || firstBytes.size() > 3 || lastBytes.empty() || lastBytes.size() > 3) {
            mode_ = Mode::EveryLine; // look at every line rather than miss one
        } else {
            first_ = {firstBytes[0], firstBytes[1 % firstBytes.size()], firstBytes.back()};
            last_ = {lastBytes[0], lastBytes[1 % lastBytes.size()], lastBytes.back()};
        }
    }
    reach_ = std::max<std::size_t>(folded_.empty() ? 0 : folded_.size() - 1, 2);
}

bool LineCandidates::OccursAt(std::string_view text, std::size_t at, RawElement inside) const
{
    if (text[at] == '=' &&
        (MarkerAt(text, at, kSectionAnchor, kSectionMarker) || MarkerAt(text, at, kTitleAnchor, kTitleMarker))) {
        return true;
    }
    if (ElementTagAt(text, at, inside)) {
        return true;
    }
    if (mode_ != Mode::Keyword || at + folded_.size() > text.size()) {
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

std::size_t LineCandidates::Find(std::string_view text, std::size_t from, std::size_t limit, RawElement inside) const
{
    if (mode_ == Mode::EveryLine) {
        return from;
    }
    // A tag is looked at when "<" is followed by s, t (either case) or "/" (0x0F passes too: harmless).
    const unsigned char tag0 = inside == RawElement::None ? 's' : '/';
    const unsigned char tag1 = inside == RawElement::None ? 't' : '/';
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t lastOffset = folded_.empty() ? 0 : folded_.size() - 1;
    const unsigned char keywordOn = mode_ == Mode::Keyword ? 1 : 0;
    const unsigned char f0 = first_[0], f1 = first_[1], f2 = first_[2];
    const unsigned char l0 = last_[0], l1 = last_[1], l2 = last_[2];

    std::size_t at = from;
    while (at + kChunk <= limit && at + kChunk + reach_ <= text.size()) {
        unsigned char flags[kChunk];
        unsigned char any = 0;
        for (std::size_t j = 0; j < kChunk; ++j) {
            const unsigned char a = s[at + j];
            const unsigned char z = s[at + j + lastOffset];
            const unsigned char q = s[at + j + 1];
            const unsigned char m = s[at + j + 2];
            const unsigned char keyword =
                ((a == f0) | (a == f1) | (a == f2)) & ((z == l0) | (z == l1) | (z == l2)) & keywordOn;
            const unsigned char marker = (a == '=') & (q == '"') & ((m == 's') | (m == 'T'));
            const unsigned char lowQ = q | 0x20;
            const unsigned char tag = (a == '<') & ((lowQ == tag0) | (lowQ == tag1));
            flags[j] = static_cast<unsigned char>(keyword | marker | tag);
            any |= flags[j];
        }
        if (any != 0) {
            for (std::size_t j = 0; j < kChunk; ++j) {
                if (flags[j] != 0 && OccursAt(text, at + j, inside)) {
                    return at + j;
                }
            }
        }
        at += kChunk;
    }
    for (; at < limit; ++at) {
        if (OccursAt(text, at, inside)) {
            return at;
        }
    }
    return limit;
}
