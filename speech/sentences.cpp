/*
 * Makes the sentences read aloud from a segmenter's pieces, and carries places between two copies
 * of a block's text that differ only in blanks. MergeSentencePieces trims each piece and glues it
 * onto the sentence before it when the tests above say the break is false. SentencesOfBlocks runs
 * it block by block, and SentenceAt picks where reading starts. The blank-aware functions all
 * share IsBlank, so a place found in one copy lands on the same character in the other.
 */
#include "speech/sentences.h"

#include <algorithm>
#include <array>

namespace {

bool IsBlank(char16_t c)
{
    // Blanks are ASCII white space, the no-break spaces, the U+2000 to U+200B run, the line and
    // paragraph separators and the ideographic space.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v' || c == 0x00A0 ||
           c == 0x2007 || c == 0x202F || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x3000;
}

// Small letters of ASCII and Latin-1, the letters of the book's own text.
bool IsSmallLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= 0x00DF && c <= 0x00FF && c != 0x00F7);
}

bool IsLetterOrDigit(char16_t c)
{
    // From U+00C0 up, every code unit counts except the two signs and the two excluded ranges, so
    // letters of other scripts count too.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           (c >= 0x00C0 && c != 0x00D7 && c != 0x00F7 && (c < 0x2000 || c > 0x2BFF) && (c < 0x3000 || c > 0x303F));
}

// Punctuation that goes on the sentence before it, never begins one.
bool GoesOn(char16_t c)
{
    static constexpr std::u16string_view kGoesOn = u",;:)]}\u201d\u2019\u00bb\u2026\u2013\u2014";
    return kGoesOn.find(c) != std::u16string_view::npos;
}

// Opening punctuation that may stand before an abbreviation: ("Dr. ...
bool Opens(char16_t c)
{
    static constexpr std::u16string_view kOpens = u"(\"'[\u201c\u2018\u00ab";
    return kOpens.find(c) != std::u16string_view::npos;
}

bool EndsInAbbreviation(std::u16string_view sentence)
{
    static constexpr std::array<std::u16string_view, 28> kAbbreviations = {
        u"Dr.", u"Mr.", u"Mrs.", u"Ms.",   u"Mx.",     u"St.",  u"Mt.",  u"Ft.",  u"Prof.", u"Rev.",
        u"Fr.", u"Sr.", u"Jr.",  u"Capt.", u"Gen.",    u"Col.", u"Lt.",  u"Sgt.", u"Gov.",  u"Hon.",
        u"vs.", u"cf.", u"e.g.", u"i.e.",  u"approx.", u"No.",  u"Nos.", u"pp."};
    // The last word is all that follows the last blank. Opening marks are peeled off, and the rest
    // must match exactly, case included: "(Dr." matches, but "dr." does not.
    std::size_t wordStart = sentence.size();
    while (wordStart > 0 && !IsBlank(sentence[wordStart - 1])) {
        --wordStart;
    }
    std::u16string_view word = sentence.substr(wordStart);
    while (!word.empty() && Opens(word.front())) {
        word.remove_prefix(1);
    }
    return std::find(kAbbreviations.begin(), kAbbreviations.end(), word) != kAbbreviations.end();
}

bool HasLetterOrDigit(std::u16string_view text)
{
    return std::any_of(text.begin(), text.end(), IsLetterOrDigit);
}

} // namespace

std::vector<TextSpan> MergeSentencePieces(std::u16string_view text, const std::vector<std::size_t>& pieceStarts)
{
    // 0 and the text's end are added so that the first and last pieces are covered. For example,
    // starts {4, 0, 99} on a 10-unit text become {0, 4, 10}.
    std::vector<std::size_t> starts = pieceStarts;
    starts.push_back(0);
    starts.push_back(text.size());
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    starts.erase(std::remove_if(starts.begin(), starts.end(), [&](std::size_t at) { return at > text.size(); }),
                 starts.end());

    std::vector<TextSpan> sentences;
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        TextSpan piece{starts[i], starts[i + 1]};
        while (piece.begin < piece.end && IsBlank(text[piece.begin])) {
            ++piece.begin;
        }
        while (piece.end > piece.begin && IsBlank(text[piece.end - 1])) {
            --piece.end;
        }
        // A piece of blanks alone is dropped before any joining test, so it neither forms a
        // sentence nor joins one.
        if (piece.begin == piece.end) {
            continue;
        }
        const std::u16string_view words = text.substr(piece.begin, piece.end - piece.begin);
        if (!sentences.empty()) {
            TextSpan& open = sentences.back();
            const std::u16string_view before = text.substr(open.begin, open.end - open.begin);
            // before is the whole sentence built so far, so the abbreviation test sees its last
            // word and the letter test sees all of it.
            const bool joins = EndsInAbbreviation(before) || !HasLetterOrDigit(before) || !HasLetterOrDigit(words) ||
                               IsSmallLetter(words.front()) || GoesOn(words.front());
            if (joins) {
                // Growing the end keeps the blanks between the two pieces inside the span.
                open.end = piece.end;
                continue;
            }
        }
        sentences.push_back(piece);
    }
    return sentences;
}

std::vector<Sentence> SentencesOfBlocks(const std::vector<TextBlock>& blocks)
{
    std::vector<Sentence> sentences;
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        for (const TextSpan& span : MergeSentencePieces(blocks[block].text, blocks[block].pieceStarts)) {
            sentences.push_back({block, span});
        }
    }
    return sentences;
}

std::size_t SentenceAt(const std::vector<Sentence>& sentences, TextPlace place)
{
    const auto found = std::find_if(sentences.begin(), sentences.end(), [&](const Sentence& sentence) {
        // Finds the first sentence not wholly before the place, which needs the sentences in block
        // and span order, as SentencesOfBlocks gives them. With [0,5) and [7,12) in block 0:
        // offset 4 gives 0, offsets 5 and 6 give 1, and 12 gives 2.
        return sentence.block > place.block || (sentence.block == place.block && sentence.span.end > place.offset);
    });
    return static_cast<std::size_t>(found - sentences.begin());
}

std::u16string SpokenText(std::u16string_view text, TextSpan span)
{
    std::u16string spoken;
    // An end past the text is cut to it, and a begin past the end gives an empty result.
    const std::size_t end = std::min(span.end, text.size());
    bool blank = false;
    for (std::size_t at = std::min(span.begin, end); at < end; ++at) {
        if (IsBlank(text[at])) {
            blank = true;
            continue;
        }
        // A space is added only before a later non-blank, so blanks at either end vanish.
        if (blank && !spoken.empty()) {
            spoken += u' ';
        }
        blank = false;
        spoken += text[at];
    }
    return spoken;
}

bool SameBlanksAside(std::u16string_view a, std::u16string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        while (i < a.size() && IsBlank(a[i])) {
            ++i;
        }
        while (j < b.size() && IsBlank(b[j])) {
            ++j;
        }
        // Both texts must run out together. Blanks are skipped entirely, so u"a b" and u"ab" also
        // count as the same.
        if (i == a.size() || j == b.size()) {
            return i == a.size() && j == b.size();
        }
        if (a[i++] != b[j++]) {
            return false;
        }
    }
}

std::size_t PositionBlanksAside(std::u16string_view from, std::size_t at, std::u16string_view to)
{
    std::size_t before = 0; // characters that are not blank before `at`
    for (std::size_t i = 0; i < std::min(at, from.size()); ++i) {
        before += IsBlank(from[i]) ? 0 : 1;
    }
    // For (u"ab c", 3, u"a b c"), two non-blanks come before the place, so the walk skips "a" and
    // "b" and answers 4, where "c" is.
    for (std::size_t j = 0; j < to.size(); ++j) {
        if (IsBlank(to[j])) {
            continue;
        }
        if (before == 0) {
            return j;
        }
        --before;
    }
    return to.size();
}

std::optional<TextPlace> PlaceOfBlockText(const std::vector<TextBlock>& blocks, std::u16string_view text,
                                          std::size_t at)
{
    for (std::size_t block = 0; block < blocks.size(); ++block) {
        // A text repeated in several blocks always lands in the earliest of them.
        if (SameBlanksAside(blocks[block].text, text)) {
            return TextPlace{block, PositionBlanksAside(text, at, blocks[block].text)};
        }
    }
    return std::nullopt;
}
