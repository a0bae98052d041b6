/*
 * Builds a windows-1252 book page of about a requested size from a seeded mt19937_64. GenerateBook
 * makes a fresh Writer, and its Book writes the head, then whole sections until the page passes
 * targetBytes, then the tail. Each Section writes a heading and its paragraphs, and each Paragraph
 * draws words through AppendWord. Every draw comes from one generator in a fixed order, so adding,
 * removing or reordering a Next call changes every later byte. The rare words are placed by
 * paragraph index, which paragraphs_ counts across all sections.
 */
#include "bench/book_generator.h"

#include <array>
#include <random>
#include <string_view>
#include <vector>

namespace {

// Ordinary words, a few with windows-1252 letters and capitals, none holding the rare or the frequent word.
constexpr std::array<std::string_view, 64> kWords = {
    "the",     "river",   "and",      "of",           "a",       "reed",    "lantern",  "to",
    "in",      "was",     "road",     "that",         "salt",    "well",    "he",       "she",
    "they",    "said",    "stone",    "orchard",      "night",   "fire",    "ferry",    "question",
    "elders",  "drought", "village",  "bread",        "water",   "wind",    "shutters", "table",
    "evening", "copyist", "chapter",  "sayings",      "journey", "prophet", "Zuvezo",   "Mer\xEDvan",
    "Parvas",  "caf\xE9", "na\xEFve", "\x93walk\x94", "it\x92s", "bridge",  "door",     "ends",
    "agreed",  "two",     "season",   "upper",        "flats",   "strips",  "bark",     "leather",
    "paper",   "old",     "order",    "Tamrisk",      "BOATMEN", "heron",   "willow",   "clay"};

constexpr std::string_view kHead =
    "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n"
    "<title>The Vivode Raruvazudu (generated)</title>\r\n<style>\r\n.section { display: none; }\r\n</style>\r\n"
    "</head>\r\n<body>\r\n";
constexpr std::string_view kTail = "</body>\r\n</html>\r\n";

class Writer {
public:
    explicit Writer(const BookOptions& options) : options_(options), random_(options.seed) {}

    std::string Book()
    {
        // The rare words go into paragraphs spread evenly over the expected number of paragraphs.
        const std::size_t expectedParagraphs = options_.targetBytes / 420 + 1;
        // Each rare word gets kRareCount paragraph indexes, one at the middle of each equal slice
        // of the expected count, shifted by the word's own index. With the default 64 MiB,
        // 67108864 / 420 + 1 = 159784, and k = 0 gives 159784 / 6 = 26630, so the first slice
        // holds the three rare words in paragraphs 26630, 26631 and 26632.
        for (std::size_t w = 0; w < std::size(kRareWords); ++w) {
            for (int k = 0; k < kRareCount; ++k) {
                rareAt_.push_back({expectedParagraphs * (2 * k + 1) / (2 * kRareCount) + w, kRareWords[w]});
            }
        }
        // The last section always runs past targetBytes, so the reserve leaves a mebibyte beyond
        // it.
        out_.reserve(options_.targetBytes + (1 << 20));
        out_ += kHead;
        // Even with targetBytes 0 at least two sections are written, so section 1 always exists.
        for (int section = 0; out_.size() < options_.targetBytes || section < 2; ++section) {
            Section(section);
        }
        // Rare words whose paragraph the page never reached go into the last paragraph's line.
        for (const auto& [paragraph, word] : rareAt_) {
            if (paragraph >= paragraphs_) {
                out_ += "<p>";
                out_ += word;
                out_ += "</p>\r\n";
            }
        }
        out_ += kTail;
        // Moving out_ leaves the Writer empty, so Book is called once per Writer.
        return std::move(out_);
    }

private:
    // below must be nonzero; the result lies in 0 to below - 1.
    std::uint64_t Next(std::uint64_t below) { return random_() % below; }

    void Section(int section)
    {
        // Every section repeats the same id, as the page's markup has it.
        out_ += "<div id=\"sections\" class=\"section\">\r\n<h2 class=\"Title\">";
        out_ += std::to_string(section) + ". The ";
        AppendWord(true);
        out_ += " and the ";
        AppendWord(true);
        out_ += "</h2>\r\n";
        const int paragraphs = 20 + static_cast<int>(Next(40));
        for (int p = 0; p < paragraphs; ++p) {
            Paragraph(section, p);
        }
        out_ += "</div>\r\n\r\n";
    }

    void Paragraph(int section, int number)
    {
        out_ += "<p><a name=\"c" + std::to_string(section) + "p" + std::to_string(number) + "\"></a>";
        // At least 40 words, so word 3, where a rare word goes, always exists.
        const int words = 40 + static_cast<int>(Next(50));
        // When frequentEvery is 0 or less, no draw is made here at all, which shifts every later
        // draw.
        const bool frequent =
            options_.frequentEvery > 0 && Next(static_cast<std::uint64_t>(options_.frequentEvery)) == 0;
        const int frequentAt = frequent ? static_cast<int>(Next(static_cast<std::uint64_t>(words))) : -1;
        const char* rare = nullptr;
        for (const auto& [paragraph, word] : rareAt_) {
            // Matches against the paragraph count of the whole book, not the number within the
            // section.
            if (paragraph == paragraphs_) {
                rare = word;
            }
        }
        for (int w = 0; w < words; ++w) {
            if (w > 0) {
                out_ += w % 11 == 0 ? ". " : " ";
            }
            // A rare word wins word 3 over the frequent word, so each rare word's count stays
            // exact.
            if (w == 3 && rare != nullptr) {
                out_ += rare;
            } else if (w == frequentAt) {
                static constexpr std::array<std::string_view, 3> forms = {"lanternfish", "Lanternfish", "LANTERNFISH"};
                out_ += forms[Next(forms.size())];
            } else {
                // Every eleventh word starts a sentence after ". " and is capitalised; a planted
                // word in that place keeps its own case.
                AppendWord(w % 11 == 0);
            }
        }
        // Now and then a line that a lone LF runs through: it is still one line of the page.
        out_ += Next(50) == 0 ? ".\n</p>\r\n" : ".</p>\r\n";
        ++paragraphs_;
    }

    void AppendWord(bool capital)
    {
        std::string_view word = kWords[Next(kWords.size())];
        // Only a lowercase ASCII first letter is raised; words that start with a windows-1252
        // letter, a capital or a quote mark are written unchanged.
        if (capital && word.front() >= 'a' && word.front() <= 'z') {
            out_ += static_cast<char>(word.front() - 'a' + 'A');
            word.remove_prefix(1);
        }
        out_ += word;
    }

    // Held by reference: a Writer must not outlive the options it was built from.
    const BookOptions& options_;
    std::mt19937_64 random_; // its output sequence is fixed by the language, so the book is the same everywhere
    std::string out_;
    std::vector<std::pair<std::size_t, const char*>> rareAt_;
    std::size_t paragraphs_ = 0;
};

} // namespace

std::string GenerateBook(const BookOptions& options)
{
    // A new Writer for each call restarts the generator from the seed, so equal options give equal
    // bytes.
    return Writer(options).Book();
}
