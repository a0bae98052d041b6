#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The results fragment of a search: hit entries one after the other. A search with many hits makes it
// tens of megabytes, so it is kept in pieces of about a megabyte that are filled in place: growing it never
// copies what is there, and the page is written from the pieces directly.
class ResultsFragment {
public:
    // The piece to append the next entry to; expectedBytes is about what the entry needs.
    std::string& PieceFor(std::size_t expectedBytes);
    void Append(std::string_view text) { PieceFor(text.size()) += text; }

    const std::vector<std::string>& Pieces() const { return pieces_; }
    std::size_t Size() const;
    std::string Joined() const;

private:
    std::vector<std::string> pieces_;
};
