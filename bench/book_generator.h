#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A large book page for measuring the search, in the shipped page's markup: windows-1252, CR LF, one
// `<div id="sections" ...>` line per section, a `class="Title"` line after it, and paragraphs
// `<p><a name="cNpM"></a>...</p>`. The same options always give the same bytes.
struct BookOptions {
    std::size_t targetBytes = std::size_t{64} << 20; // stops at the first section end past this size
    std::uint64_t seed = 1;
    // One paragraph in frequentEvery holds kFrequentWord (0: none), in varying letter case.
    int frequentEvery = 8;
};

// Words that the generated text holds: the frequent one in about one paragraph in frequentEvery, each rare
// one exactly kRareCount times, and one that never occurs.
inline constexpr const char* kFrequentWord = "lanternfish";
inline constexpr const char* kRareWords[] = {"quillomancy", "Tamriskine", "saltwhistle"};
inline constexpr int kRareCount = 3;
inline constexpr const char* kAbsentWord = "zyzzogeton";

std::string GenerateBook(const BookOptions& options);
