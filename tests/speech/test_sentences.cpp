/*
 * Tests the sentence functions that speech uses. MergeSentencePieces joins a block's pieces into
 * sentence spans, SentencesOfBlocks numbers sentences across blocks, and SentenceAt finds the
 * sentence of a place. SpokenText gives the text to say, and PlaceOfBlockText carries a place
 * between two copies of a block's text. BlockOf joins pieces into a TextBlock, and SentencesOf
 * turns the spans back into strings, so each data row reads as plain text in and out.
 */
#include <QTest>

#include "speech/sentences.h"

using namespace Qt::StringLiterals;

namespace {

// Converts to UTF-16 so test strings can feed the std::u16string API; offsets in all checks are
// therefore UTF-16 code units.
std::u16string U16(const QString& text)
{
    return text.toStdU16String();
}

QString Q(std::u16string_view text)
{
    // A string_view is not NUL-terminated, so the length is passed explicitly, cast to Qt's signed
    // size type.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The text of the pieces joined, and where each piece begins.
TextBlock BlockOf(const QStringList& pieces)
{
    TextBlock block;
    for (const QString& piece : pieces) {
        // Each start is taken before the piece is appended, so it is the piece's first offset;
        // "Zuvezo spoke. " and "The river listened." give starts {0, 14}.
        block.pieceStarts.push_back(block.text.size());
        block.text += U16(piece);
    }
    return block;
}

QStringList SentencesOf(const TextBlock& block)
{
    QStringList sentences;
    for (const TextSpan& span : MergeSentencePieces(block.text, block.pieceStarts)) {
        // Span ends are exclusive, so the length is end minus begin.
        sentences << Q(std::u16string_view(block.text).substr(span.begin, span.end - span.begin));
    }
    return sentences;
}

} // namespace

class TestSentences : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mergesPiecesIntoSentences_data()
    {
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QStringList>("sentences");
        // The expected sentences carry no trailing blank, so a span stops before the blanks that
        // separate sentences.
        QTest::newRow("two sentences") << QStringList{u"Zuvezo spoke. "_s, u"The river listened."_s}
                                       << QStringList{u"Zuvezo spoke."_s, u"The river listened."_s};
        // A piece ending in a title's abbreviation does not close a sentence, so "Dr. " merges
        // with the next piece.
        QTest::newRow("title's abbreviation") << QStringList{u"Dr. "_s, u"Ilvesa came to the well. "_s, u"She drank."_s}
                                              << QStringList{u"Dr. Ilvesa came to the well."_s, u"She drank."_s};
        QTest::newRow("abbreviation after an opening bracket")
            << QStringList{u"He met (Mr. "_s, u"Halvo) at dawn."_s} << QStringList{u"He met (Mr. Halvo) at dawn."_s};
        QTest::newRow("quoted question, then who asked")
            << QStringList{u"\u201cWho lit it?\u201d "_s, u"she asked. "_s, u"Nobody knew."_s}
            << QStringList{u"\u201cWho lit it?\u201d she asked."_s, u"Nobody knew."_s};
        QTest::newRow("straight quotes and a cry")
            << QStringList{u"\"Stop!\" "_s, u"he cried."_s} << QStringList{u"\"Stop!\" he cried."_s};
        QTest::newRow("a piece that goes on with a dash")
            << QStringList{u"He waited! "_s, u"\u2014 and then he left."_s}
            << QStringList{u"He waited! \u2014 and then he left."_s};
        QTest::newRow("etc. can end a sentence")
            << QStringList{u"They brought figs, oil, etc. "_s, u"Then they left."_s}
            << QStringList{u"They brought figs, oil, etc."_s, u"Then they left."_s};
        // The ellipsis-only piece has no words, so it is added to the sentence before rather than
        // standing alone.
        QTest::newRow("a piece without words joins the one before")
            << QStringList{u"He left. "_s, u"\u2026 "_s, u"Then rain."_s}
            << QStringList{u"He left. \u2026"_s, u"Then rain."_s};
        // Pieces of blanks alone (spaces, CR LF, no-break space, tab) give no sentence, and blanks
        // around the words are trimmed.
        QTest::newRow("blanks around and alone")
            << QStringList{u"  "_s, u"Rain fell.\r\n "_s, u"\u00a0\t"_s} << QStringList{u"Rain fell."_s};
        QTest::newRow("one piece") << QStringList{u"No full stop at all"_s} << QStringList{u"No full stop at all"_s};
        // No pieces, no text: no spans at all.
        QTest::newRow("nothing") << QStringList{} << QStringList{};
    }
    void mergesPiecesIntoSentences()
    {
        QFETCH(QStringList, pieces);
        QFETCH(QStringList, sentences);
        QCOMPARE(SentencesOf(BlockOf(pieces)), sentences);
    }

    // Starts out of order, twice, or past the end are taken as the pieces they can be.
    void toleratesUntidyPieceStarts()
    {
        const std::u16string text = u"Rain. Sun.";
        // The duplicate 6 is dropped and 99 lies past the 10-unit text, so the valid starts are
        // {0, 6}; trimming gives {0,5} "Rain." and {6,10} "Sun.".
        QCOMPARE(MergeSentencePieces(text, {6, 0, 6, 99}), (std::vector<TextSpan>{{0, 5}, {6, 10}}));
        // With no starts, the whole text is one piece and one span.
        QCOMPARE(MergeSentencePieces(text, {}), (std::vector<TextSpan>{{0, 10}}));
    }

    void startsAtTheSentenceOfAPlace_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("sentence");
        // Block 0 "A b. C d." holds sentences 0 [0,4) and 1 [5,9); block 1 "E f." holds sentence 2.
        QTest::newRow("start of the section") << 0 << 0 << 0;
        QTest::newRow("inside the first sentence") << 0 << 3 << 0;
        // Offset 4 is the blank after "A b." ([0,4) excludes it), so it belongs to the sentence
        // that follows.
        QTest::newRow("the blank between two sentences") << 0 << 4 << 1;
        QTest::newRow("inside the second sentence") << 0 << 7 << 1;
        // Offset 9 is block 0's end, past its last span, so the place goes to the first sentence
        // of block 1.
        QTest::newRow("end of a block") << 0 << 9 << 2;
        QTest::newRow("later block") << 1 << 2 << 2;
        // A place beyond every sentence gives 3, the count of sentences, one past the last index.
        QTest::newRow("past the last sentence") << 1 << 4 << 3;
        QTest::newRow("past the last block") << 2 << 0 << 3;
    }
    void startsAtTheSentenceOfAPlace()
    {
        QFETCH(int, block);
        QFETCH(int, offset);
        QFETCH(int, sentence);
        const std::vector<Sentence> sentences =
            SentencesOfBlocks({BlockOf({u"A b. "_s, u"C d."_s}), BlockOf({u"E f."_s})});
        // Each Sentence pairs its block's index with a span in that block's own text, so block 1's
        // sentence starts again at 0.
        QCOMPARE(sentences, (std::vector<Sentence>{{0, {0, 4}}, {0, {5, 9}}, {1, {0, 4}}}));
        QCOMPARE(SentenceAt(sentences, {static_cast<std::size_t>(block), static_cast<std::size_t>(offset)}),
                 static_cast<std::size_t>(sentence));
    }

    void saysOneSpaceForEveryRunOfBlanks()
    {
        const std::u16string text = u"x The\r\n  river\u00a0was  slow. y";
        QCOMPARE(Q(SpokenText(text, {2, 26})), u"The river was slow."_s);
        // An end past the 27-unit text is taken as the text's end, so the " y" tail is included.
        QCOMPARE(Q(SpokenText(text, {2, 999})), u"The river was slow. y"_s);
    }

    // A place carried between the page's text of a block and the text view's copy of it.
    void carriesPlacesBlanksAside_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("block"); // -1: no block holds it
        QTest::addColumn<int>("offset");
        // The blocks as the page gives them: a heading and a paragraph with a line break.
        QTest::newRow("the heading's start") << u"Chapter  One"_s << 0 << 0 << 0;
        // In "Chapter  One" 'O' is at 9; with one blank removed it is at 8 in the block.
        QTest::newRow("past a run of blanks") << u"Chapter  One"_s << 9 << 0 << 8;
        // Offset 7 is the first of the two blanks, which has no counterpart of its own, so it maps
        // to the next word's start, 8.
        QTest::newRow("in the blanks: the word after") << u"Chapter  One"_s << 7 << 0 << 8;
        // 'T' follows the line separator at 11; in the block, "\n " takes two units, so it lands
        // at 12.
        QTest::newRow("across a line separator") << u"Rain came.\u2028The river\u00a0rose."_s << 11 << 1 << 12;
        // 30 lies past the 26-unit source text, so the place is the block's end, 27.
        QTest::newRow("the end") << u"Rain came.\u2028The river\u00a0rose."_s << 30 << 1 << 27;
        QTest::newRow("another text") << u"Rain came. The sea rose."_s << 0 << -1 << 0;
        // Matching text that is only part of a block finds no block.
        QTest::newRow("a part of a block only") << u"Rain came."_s << 0 << -1 << 0;
    }

    void carriesPlacesBlanksAside()
    {
        QFETCH(QString, from);
        QFETCH(int, at);
        QFETCH(int, block);
        QFETCH(int, offset);
        // Block 1 differs from the sources only in its blanks ("\n " against a line separator, a
        // space against a no-break space).
        const std::vector<TextBlock> blocks = {BlockOf({u"Chapter One"_s}),
                                               BlockOf({u"Rain came.\n The river rose."_s})};
        const std::optional<TextPlace> place = PlaceOfBlockText(blocks, U16(from), static_cast<std::size_t>(at));
        // -1 in a row means no place is expected at all.
        QCOMPARE(place.has_value(), block >= 0);
        if (place) {
            QCOMPARE(place->block, static_cast<std::size_t>(block));
            QCOMPARE(place->offset, static_cast<std::size_t>(offset));
        }
    }
};

// No QApplication object is needed, as these functions work on plain strings.
QTEST_APPLESS_MAIN(TestSentences)
#include "test_sentences.moc"
