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
    std::vector<unsigned char> bytes;
    for (int b = 0; b < 256; ++b) {
        if (AnsiToLower(static_cast<unsigned char>(b)) == folded) {
            bytes.push_back(static_cast<unsigned char>(b));
        }
    }
    return bytes;
}

bool MarkerAt(std::string_view text, std::size_t anchor, std::size_t offset, std::string_view marker)
{
    return anchor >= offset && text.substr(anchor - offset, marker.size()) == marker;
}

} // namespace

LineCandidates::LineCandidates(const SearchKeyword& keyword)
{
    if (!keyword.ansi || keyword.folded.find('\r') != std::string::npos) {
        mode_ = Mode::MarkersOnly; // no line holds a CR, so such a keyword cannot match either
    } else if (keyword.folded.empty()) {
        mode_ = Mode::EveryLine;
    } else {
        folded_ = keyword.folded;
        const auto firstBytes = BytesFoldingTo(static_cast<unsigned char>(folded_.front()));
        const auto lastBytes = BytesFoldingTo(static_cast<unsigned char>(folded_.back()));
        if (firstBytes.empty() || firstBytes.size() > 2 || lastBytes.empty() || lastBytes.size() > 2) {
            mode_ = Mode::EveryLine; // not a letter pair: look at every line rather than miss one
        } else {
            first_ = {firstBytes.front(), firstBytes.back()};
            last_ = {lastBytes.front(), lastBytes.back()};
        }
    }
    reach_ = std::max<std::size_t>(folded_.empty() ? 0 : folded_.size() - 1, 2);
}

bool LineCandidates::OccursAt(std::string_view text, std::size_t at) const
{
    if (text[at] == '=' &&
        (MarkerAt(text, at, kSectionAnchor, kSectionMarker) || MarkerAt(text, at, kTitleAnchor, kTitleMarker))) {
        return true;
    }
    if (mode_ != Mode::Keyword || at + folded_.size() > text.size()) {
        return false;
    }
    const auto& lower = AnsiLowerTable();
    for (std::size_t k = 0; k < folded_.size(); ++k) {
        if (lower[static_cast<unsigned char>(text[at + k])] != static_cast<unsigned char>(folded_[k])) {
            return false;
        }
    }
    return true;
}

std::size_t LineCandidates::Find(std::string_view text, std::size_t from, std::size_t limit) const
{
    if (mode_ == Mode::EveryLine) {
        return from;
    }
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t lastOffset = folded_.empty() ? 0 : folded_.size() - 1;
    const unsigned char keywordOn = mode_ == Mode::Keyword ? 1 : 0;
    const unsigned char f0 = first_[0], f1 = first_[1], l0 = last_[0], l1 = last_[1];

    std::size_t at = from;
    while (at + kChunk <= limit && at + kChunk + reach_ <= text.size()) {
        unsigned char flags[kChunk];
        unsigned char any = 0;
        for (std::size_t j = 0; j < kChunk; ++j) {
            const unsigned char a = s[at + j];
            const unsigned char z = s[at + j + lastOffset];
            const unsigned char q = s[at + j + 1];
            const unsigned char m = s[at + j + 2];
            const unsigned char keyword = ((a == f0) | (a == f1)) & ((z == l0) | (z == l1)) & keywordOn;
            const unsigned char marker = (a == '=') & (q == '"') & ((m == 's') | (m == 'T'));
            flags[j] = static_cast<unsigned char>(keyword | marker);
            any |= flags[j];
        }
        if (any != 0) {
            for (std::size_t j = 0; j < kChunk; ++j) {
                if (flags[j] != 0 && OccursAt(text, at + j)) {
                    return at + j;
                }
            }
        }
        at += kChunk;
    }
    for (; at < limit; ++at) {
        if (OccursAt(text, at)) {
            return at;
        }
    }
    return limit;
}
