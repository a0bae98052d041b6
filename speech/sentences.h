#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sentences read aloud, and lit while they are spoken, made from the pieces a sentence segmenter gives.
// The page's Intl.Segmenter and Qt's QTextBoundaryFinder both give pieces; both views speak the sentences
// made here. Text is UTF-16, as the page's and Qt's is, and every offset counts UTF-16 code units.

// [begin, end) in a block's text.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Joins the pieces that do not end a sentence, given where each piece begins (the first at 0):
//   "Dr. " | "Ilvesa came." | " Rain."        -> "Dr. Ilvesa came.", "Rain."
//   "\u201cWho lit it?\u201d " | "she asked." -> "\u201cWho lit it?\u201d she asked."
// A piece joins the one before it when that one ends in a title's abbreviation (Dr., Mr., St., e.g. ...) or has
// no letter or digit, or when it begins with a small letter or with punctuation that goes on a sentence
// (, ; : ) ] \u201d \u2019 \u00bb \u2026 \u2013 \u2014). A sentence leaves out the blanks around it; blanks
// alone are no sentence.
std::vector<TextSpan> MergeSentencePieces(std::u16string_view text, const std::vector<std::size_t>& pieceStarts);

// A block of the page (a heading, a paragraph, a table cell) with its segmenter's pieces.
struct TextBlock {
    std::u16string text;
    std::vector<std::size_t> pieceStarts;
};

struct Sentence {
    std::size_t block = 0;
    TextSpan span;
    friend bool operator==(const Sentence&, const Sentence&) = default;
};

// Every sentence of the blocks, in reading order; a sentence never crosses from one block into the next.
std::vector<Sentence> SentencesOfBlocks(const std::vector<TextBlock>& blocks);

// A place in the blocks: the block, and an offset in its text.
struct TextPlace {
    std::size_t block = 0;
    std::size_t offset = 0;
};

// The sentence that reading from a place starts with: the one that holds the place, or else the first one after
// it; sentences.size() when there is none. A place in the blanks between two sentences starts the second.
std::size_t SentenceAt(const std::vector<Sentence>& sentences, TextPlace place);

// The words to say: the span's text with every run of blanks (line ends, no-break spaces) made one space.
std::u16string SpokenText(std::u16string_view text, TextSpan span);

// The same text as the page gives it and as the text view holds it differs only in its blanks (line ends, runs of
// spaces, no-break spaces, U+2028 line separators). These carry places from one to the other.
//   SameBlanksAside(u"Rain.\n Wind.", u"Rain.\u2028Wind.") -> true
bool SameBlanksAside(std::u16string_view a, std::u16string_view b);

// The position in `to` of the first character at or after `at` in `from` that is not blank, counted blanks aside;
// to.size() past the last one. Both hold the same text blanks aside.
//   (u"a  b", 3, u"a b") -> 2;  (u"a  b", 1, u"a b") -> 2 (the blank before "b" goes with it)
std::size_t PositionBlanksAside(std::u16string_view from, std::size_t at, std::u16string_view to);

// The place in blocks of a place in another copy of one of their texts: the first block that holds the same text
// blanks aside, at the same character; nullopt when none does.
std::optional<TextPlace> PlaceOfBlockText(const std::vector<TextBlock>& blocks, std::u16string_view text,
                                          std::size_t at);
