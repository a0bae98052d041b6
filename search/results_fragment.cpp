/*
 * Keeps results in strings whose capacity is reserved ahead, so appending within the expected size
 * never moves bytes already stored.
 */
#include "search/results_fragment.h"

#include <algorithm>

namespace {

constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

} // namespace

std::string& ResultsFragment::PieceFor(std::size_t expectedBytes)
{
    // A piece starts when the entry would pass the last piece's capacity. An empty last piece is
    // reused, and an entry over 1 MiB reserves its own size.
    if (pieces_.empty() || pieces_.back().size() + expectedBytes > pieces_.back().capacity()) {
        if (pieces_.empty() || !pieces_.back().empty()) {
            pieces_.emplace_back();
        }
        pieces_.back().reserve(std::max(kPieceBytes, expectedBytes));
    }
    return pieces_.back();
}

std::size_t ResultsFragment::Size() const
{
    std::size_t size = 0;
    for (const std::string& piece : pieces_) {
        size += piece.size();
    }
    return size;
}

std::string ResultsFragment::Joined() const
{
    std::string joined;
    joined.reserve(Size());
    for (const std::string& piece : pieces_) {
        joined += piece;
    }
    return joined;
}
