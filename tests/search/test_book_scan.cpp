/*
 * Tests ScanBook and ScanAndWriteResults on book pages written into FakePlatform's data folder.
 * Table rows pin down the fragment, hit count and section index for each reading rule, and
 * boundary rows check the 32767 limits. Failure cases check that no results page is written.
 * Random books and a generated book are compared against ReferenceScan, the plain line-by-line
 * reading, over many read block sizes, and the narrow and wide LineCandidates quick tests are
 * compared with each other. Yield counts and a stop token check time slicing and cancellation.
 */
#include <QTest>
#include <filesystem>
#include <random>
#include <stop_token>

#include "bench/book_generator.h"
#include "core/failure.h"
#include "search/book_scan.h"
#include "search/line_candidates.h"
#include "search/search_run.h"
#include "tests/search/scan_reference.h"
#include "tests/support/fake_platform.h"

// addColumn<std::string> and QFETCH of std::string need the type registered with Qt's meta-type
// system.
Q_DECLARE_METATYPE(std::string)

namespace {

// Comparisons go through QByteArray so that raw code-page bytes are compared exactly and QCOMPARE
// can print both sides when they differ.
QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

std::string Link(const std::string& target)
{
    // Builds the expected link block, in the same form as ReferenceLink: the section index, plus
    // "#" and the anchor name when the line has one. For example, Link("0#12") is section 0 with
    // anchor 12.
    return "<Div class=\"goLink\"><a href=\"VivodeRaruvazudu.htm?section=" + target + "\">Go \xBB\xBB</a></Div>";
}

std::string Span(const std::string& pageText)
{
    // pageText is the bytes as the book holds them, not as the keyword was typed.
    return "<span class=\"HiLite\">" + pageText + "</span>";
}

// Each line containing id="sections" raises the section index by one, and such a line is never a
// hit itself.
const std::string kMarker = "<div id=\"sections\" class=\"section\">";

// A data folder holding the given book page.
struct Book {
    FakePlatform platform{FakePlatform::Data::Empty};
    SearchFiles files;

    // Writes the given bytes as the book page (URLPure), so each row's book is the only page the
    // scan reads.
    explicit Book(const std::string& bytes)
    {
        files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLPure, bytes);
    }
};

ScanState DirtyState()
{
    // Leftover state as if from an earlier search, with nonzero numbers and an old title; scan
    // expects ScanBook to start from scratch rather than add to it.
    return {7, "<h2 class=\"Title\">from an earlier search</h2>", 3};
}

} // namespace

class TestBookScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scan_data()
    {
        QTest::addColumn<std::string>("book");
        // MakeSearchKeyword turns the typed UTF-8 into the code-page form that is matched, so rows
        // can type letters as UTF-8 while the book holds single bytes.
        QTest::addColumn<std::string>("keyword"); // as typed, UTF-8
        QTest::addColumn<std::string>("fragment");
        QTest::addColumn<int>("hits");
        // The section index is -1 before any marker, so rows with no marker end at -1 and their
        // links read "-1".
        QTest::addColumn<int>("sectionIndex"); // at the end of the scan

        const std::string title = "<h2 class=\"Title\">2. The Reed</h2>";
        // Worked: the marker line sets section 0 and the title line becomes the current title. The
        // third line holds RIVER outside tags, so the fragment is the title, then that line with
        // RIVER wrapped as written, then the link to section 0 with anchor 12.
        QTest::newRow("worked example") << kMarker + "\r\n" + title + "\r\n<p><a name=\"12\"></a>By the RIVER bank\r\n"
                                        << std::string("River")
                                        << title + "<p><a name=\"12\"></a>By the " + Span("RIVER") + " bank" +
                                               Link("0#12")
                                        << 1 << 0;
        QTest::newRow("letters of the code page in other case, written as the book has them")
            << std::string("<p>CAF\xC9 \x8A\r\n") << std::string("caf\xC3\xA9 \xC5\xA1")
            << "<p>" + Span("CAF\xC9 \x8A") + Link("-1") << 1 << -1;
        // The marker and title tests are exact and case sensitive, so upper-case ID= and
        // class="title" leave the state alone, and the line is searched like any other.
        QTest::newRow("markers in other case are plain lines")
            << std::string("<DIV ID=\"sections\">river\r\n<h2 class=\"title\">x</h2>\r\n") << std::string("river")
            << "<DIV ID=\"sections\">" + Span("river") + Link("-1") << 1 << -1;
        QTest::newRow("a marker line is never a hit")
            << kMarker + "river\r\n" + kMarker + "\r\n<p>river</p>\r\n"
            << std::string("river") << "<p>" + Span("river") + "</p>" + Link("1") << 1 << 1;
        // The title line is stored as the current title before it is matched, so it appears twice:
        // once unchanged as the title, and once highlighted.
        QTest::newRow("a title line is a hit, as read then highlighted")
            << kMarker + "\r\n<h2 class=\"Title\">The River</h2>\r\n"
            << std::string("river")
            << "<h2 class=\"Title\">The River</h2><h2 class=\"Title\">The " + Span("River") + "</h2>" + Link("0") << 1
            << 0;
        // The hit's link uses the section at that moment, -1, even though the scan ends at section
        // 0.
        QTest::newRow("hit before the first marker and title")
            << "river first\r\n" + kMarker + "\r\n"
            << std::string("river") << Span("river") + " first" + Link("-1") << 1 << 0;
        // Searching resumes after the end of each match, so "aaa" gives one highlight of its first
        // two letters; the attribute value inside the tag is not text.
        QTest::newRow("aa in aaa, never inside a tag")
            << std::string("<p class=\"aaa\">aaa</p>\r\n") << std::string("aa")
            << "<p class=\"aaa\">" + Span("aa") + "a</p>" + Link("-1") << 1 << -1;
        QTest::newRow("attributes holding the keyword are no hit")
            << std::string("<p><a name=\"river\" title='River'></a>bank\r\n<img alt=\"river\"\r\n")
            << std::string("river") << std::string() << 0 << -1;
        // With no closing >, the tag takes the rest of its line, so the river in the href is not
        // searched; the next line is plain text again.
        QTest::newRow("a tag without its > runs to the line's end")
            << std::string("<p>bank <a href=\"river\r\nriver\r\n") << std::string("river") << Span("river") + Link("-1")
            << 1 << -1;
        // Every tag splits the text into separate stretches, and no match spans two stretches, so
        // Riv<i>er is not found; a comment counts as a tag too.
        QTest::newRow("a tag split across a word is no hit, each stretch on its own")
            << std::string("<p>Riv<i>er</i> and river<!-- river --> river\r\n") << std::string("river")
            << "<p>Riv<i>er</i> and " + Span("river") + "<!-- river --> " + Span("river") + Link("-1") << 1 << -1;
        // Title, style and script content is not text until its closing tag, which is matched
        // case-insensitively on its first bytes, so "</Script >" closes the script and the river
        // after it hits.
        QTest::newRow("a head with title, style and script holds no text")
            << std::string("<head>\r\n<title>The River</title>\r\n<STYLE type=\"text/css\">\r\n.river { }\r\n"
                           "</style>\r\n<script>\r\nvar river = \"<p>river</p>\";\r\n</Script >river\r\n</head>\r\n")
            << std::string("river") << "</Script >" + Span("river") + Link("-1") << 1 << -1;
        // Inside script, only "</script" ends the content: "</style>" does not, while "</scriptx>"
        // does, because only that prefix is compared.
        QTest::newRow("content runs to the matching close only, whatever follows it")
            << std::string("<script>\r\n</style> river\r\n</scriptx> river\r\n") << std::string("river")
            << "</scriptx> " + Span("river") + Link("-1") << 1 << -1;
        // Worked: "<scripts>" names scripts, so its river hits, and "<style/>" is self-closing and
        // opens nothing. "<title" has no >, so it runs to the line's end and opens title, hiding
        // the next line's river until "</title\tx>" closes it. That leaves three hits, each with
        // its own link.
        QTest::newRow("names must end at a blank, tab, /, > or the line's end; /> opens nothing")
            << std::string("<scripts>river\r\n<style/>river\r\n<title\r\nriver\r\n</title\tx>a river\r\n")
            << std::string("river")
            << "<scripts>" + Span("river") + Link("-1") + "<style/>" + Span("river") + Link("-1") + "</title\tx>a " +
                   Span("river") + Link("-1")
            << 3 << -1;
        // A tag runs from < to the first >, so <script> inside an attribute belongs to the a tag
        // and opens nothing.
        QTest::newRow("an element opens only at a tag's start")
            << std::string("<a title=\"<script>\">river</a>\r\n") << std::string("river")
            << "<a title=\"<script>\">" + Span("river") + "</a>" + Link("-1") << 1 << -1;
        // Marker and title tests look at whole lines, even inside script content. The marker sets
        // section 0, and the title line inside the script becomes the current title without being
        // a hit. The one-byte line "x" is too short to search but still carries the script state
        // forward.
        QTest::newRow("markers count inside script content, a short line holds the state")
            << std::string("<script>\r\n" + kMarker +
                           "\r\nx\r\n<p class=\"Title\">river</p>\r\n</script>\r\n"
                           "<p>river\r\n")
            << std::string("river") << "<p class=\"Title\">river</p><p>" + Span("river") + Link("0") << 1 << 0;
        // Both sides are folded, curly quotes to straight, before comparing, so the typed curly
        // apostrophe matches both forms while the highlights keep the book's bytes. The quoted
        // gift is never searched, and a line with two highlights counts as one hit.
        QTest::newRow("curly quotes match straight ones, both ways")
            << std::string("<p>The merchant\x92s \x93gift\x94 and the merchant's \"gift\"\r\n")
            << std::string("merchant\xE2\x80\x99s") // typed with the curly apostrophe
            << "<p>The " + Span("merchant\x92s") + " \x93gift\x94 and the " + Span("merchant's") + " \"gift\"" +
                   Link("-1")
            << 1 << -1;
        // Folding also applies on the book side, so a typed straight quote finds the book's curly
        // one.
        QTest::newRow("a straight quote finds the curly ones")
            << std::string("<p>\x93Walk softly\x94\r\n") << std::string("\"walk")
            << "<p>" + Span("\x93Walk") + " softly\x94" + Link("-1") << 1 << -1;
        // Character references are not decoded, so "r&d" matches only the literal R&D.
        QTest::newRow("character references are compared as written")
            << std::string("<p>R&amp;D and R&D\r\n") << std::string("r&d")
            << "<p>R&amp;D and " + Span("R&D") + Link("-1") << 1 << -1;
        // An empty anchor name still adds "#", giving "-1#".
        QTest::newRow("empty anchor name") << std::string("<p><a name=\"\"></a>river\r\n") << std::string("river")
                                           << "<p><a name=\"\"></a>" + Span("river") + Link("-1#") << 1 << -1;
        // The anchor's close comes before its name starts, so the link gets no "#" part.
        QTest::newRow("anchor end before the anchor")
            << std::string("\"></a><a name=\"x\">river\r\n") << std::string("river")
            << "\"></a><a name=\"x\">" + Span("river") + Link("-1") << 1 << -1;
        // Each CR ends a line and a following LF is dropped, while a lone LF stays inside the
        // line. So "ri\nver" is one line with no match, "riv\rer" is two lines, "\r\r" makes an
        // empty line, and the last line holds two matches for one hit.
        QTest::newRow("a lone LF does not end a line, a lone CR does")
            << std::string("ri\nver\r\nriv\rer\r\rone river\nand another river\r\n") << std::string("river")
            << "one " + Span("river") + "\nand another " + Span("river") + Link("-1") << 1 << -1;
        // The LF of a CR LF is dropped, so no line starts with LF and this keyword cannot match.
        QTest::newRow("the LF of a CR LF is not in the next line")
            << std::string("river\r\nbank\r\n") << std::string("\nbank") << std::string() << 0 << -1;
        // Lines shorter than two bytes are never searched, so "r" is skipped while "ri" hits.
        QTest::newRow("short lines") << std::string("r\r\nri\r\n") << std::string("ri") << Span("ri") + Link("-1") << 1
                                     << -1;
        QTest::newRow("empty book") << std::string() << std::string("river") << std::string() << 0 << -1;
        // A keyword holding a character the code page lacks matches nothing, even where the book
        // holds its other letters.
        QTest::newRow("keyword with a character outside the code page finds nothing")
            << std::string("<p>river? river\x81\r\n") << std::string("river\xD9\x85") << std::string() << 0 << -1;
        // < always ends a stretch of text, so a keyword holding < can never match.
        QTest::newRow("a keyword holding markup is never in the text")
            << std::string("<p><b>Bold</b> & \"so\"\r\n") << std::string("<B>") << std::string() << 0 << -1;
        // A > outside a tag is plain text, so a keyword holding > can match, with case folded.
        QTest::newRow("a keyword holding > can be")
            << std::string("<p>a -> b\r\n") << std::string("-> B") << "<p>a " + Span("-> b") + Link("-1") << 1 << -1;
    }

    void scan()
    {
        QFETCH(std::string, book);
        QFETCH(std::string, keyword);
        QFETCH(std::string, fragment);
        QFETCH(int, hits);
        QFETCH(int, sectionIndex);
        Book data(book);
        ScanState state = DirtyState(); // a second search in the same window starts afresh
        const auto result = ScanBook(state, MakeSearchKeyword(keyword), data.files);
        QVERIFY(result);
        // Joined puts the fragment's pieces together, and the result is compared byte for byte.
        QCOMPARE(Bytes(result->Joined()), Bytes(fragment));
        QCOMPARE(int(state.HitCount), hits);
        QCOMPARE(state.SectionIndex, sectionIndex);
        // A successful scan shows no message and yields at least once.
        QVERIFY(data.platform.messages.shown.empty());
        QVERIFY(data.platform.yielder.count >= 1);
    }

    // 32767 hits and section 32767 are the largest that fit; one more of either fails the scan.
    void overflow_data()
    {
        QTest::addColumn<int>("markers");
        QTest::addColumn<int>("hitLines");
        QTest::addColumn<bool>("fails");
        QTest::newRow("32767 hits") << 0 << 32767 << false;
        QTest::newRow("32768 hits") << 0 << 32768 << true;
        // Worked: 32768 markers raise the section from -1 to 32767, the largest that fits; the
        // next row's extra marker makes it 32768, and its hit fails.
        QTest::newRow("hit in section 32767") << 32768 << 1 << false;
        QTest::newRow("hit in section 32768") << 32769 << 1 << true;
        // The section limit is only checked on a hit, so 32769 markers with no hit still pass.
        QTest::newRow("section 32768 without a hit") << 32769 << 0 << false;
    }

    void overflow()
    {
        QFETCH(int, markers);
        QFETCH(int, hitLines);
        QFETCH(bool, fails);
        std::string book;
        for (int i = 0; i < markers; ++i) {
            // Marker lines are never hits, so they move only the section index.
            book += "<div id=\"sections\">\r\n";
        }
        for (int i = 0; i < hitLines; ++i) {
            book += "<p>aa\r\n";
        }
        Book data(book);
        ScanState state;
        try {
            QVERIFY(ScanBook(state, MakeSearchKeyword("aa"), data.files));
            QVERIFY(!fails);
            QCOMPARE(int(state.HitCount), hitLines);
            // The section ends at the marker count minus one, since it starts from -1.
            QCOMPARE(state.SectionIndex, markers - 1);
        } catch (const Failure& failure) {
            QVERIFY2(fails, failure.what());
            // Overflow is reported by throwing a Failure whose message starts with "Overflow", not
            // by a false result.
            QVERIFY(std::string(failure.what()).starts_with("Overflow"));
        }
    }

    void missingBookFailsWithoutPage()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        // The template is present, so the failure can only come from the missing book.
        WriteBytes(files.URLSearchTemplate, ShippedDataFile("Search.tpl"));
        ScanState state;
        try {
            ScanAndWriteResults(state, MakeSearchKeyword("river"), files);
            QFAIL("a missing book must fail the scan");
        } catch (const Failure& failure) {
            QCOMPARE(Bytes(failure.what()), Bytes("File not found: " + files.URLPure));
        }
        // No results page may be written when the scan fails.
        QVERIFY(ReadBytes(files.URLSearch).empty());
    }

    // Without a template there is no page to show: the search fails before it scans, and the page of the
    // last search stays as it was.
    void missingOrUnreadableTemplateFailsWithoutPage_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder in its place") << true;
    }

    void missingOrUnreadableTemplateFailsWithoutPage()
    {
        QFETCH(bool, folderInItsPlace);
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLPure, "<p>river\r\n");
        WriteBytes(files.URLSearch, "earlier results");
        if (folderInItsPlace) {
            // A folder at the template path gives a different message from a missing file.
            std::filesystem::create_directory(files.URLSearchTemplate);
        }
        ScanState state;
        try {
            ScanAndWriteResults(state, MakeSearchKeyword("river"), files);
            QFAIL("a search without its template must fail");
        } catch (const Failure& failure) {
            const std::string expected =
                (folderInItsPlace ? "Not a regular file (a folder): " : "File not found: ") + files.URLSearchTemplate;
            QCOMPARE(Bytes(failure.what()), Bytes(expected));
        }
        QCOMPARE(Bytes(ReadBytes(files.URLSearch)), QByteArray("earlier results"));
        // A scan yields before its first line, so a count of zero shows the template is checked
        // before any reading.
        QCOMPARE(platform.yielder.count, 0); // the book was not scanned
    }

    // The quick scan against the line-by-line reading, on random text made of the pieces that matter
    // (markers, anchors, CR, LF, letters in both cases), read in blocks of many sizes.
    void matchesLineByLineReading()
    {
        // The pieces join into partial markers, tags, quotes and line ends, so block edges fall
        // inside them.
        const std::vector<std::string> pieces = {"\r",
                                                 "\n",
                                                 "\r\n",
                                                 "a",
                                                 "A",
                                                 "b",
                                                 "B",
                                                 "ab",
                                                 " ",
                                                 "x",
                                                 "\xE9",
                                                 "\xC9",
                                                 "=",
                                                 "\"",
                                                 "s",
                                                 "T",
                                                 "id=\"sections\"",
                                                 "class=\"Title\"",
                                                 "<a name=\"",
                                                 "\"></a>",
                                                 "<p>",
                                                 "aB\xC9",
                                                 "<",
                                                 ">",
                                                 "/>",
                                                 "<b>",
                                                 "<script>",
                                                 "</SCRIPT",
                                                 "<Style ",
                                                 "</style>",
                                                 "<title",
                                                 "</title",
                                                 "\t",
                                                 "'",
                                                 "\x92",
                                                 "\x93"};
        // The empty keyword and keywords holding LF can never hit. The two adjacent literals after
        // "a'" join into a single keyword.
        const std::vector<std::string> keywords = {"ab",
                                                   "aB\xC3\x89",
                                                   "\nab",
                                                   "b\n",
                                                   "a",
                                                   "=\"s",
                                                   "ns\"",
                                                   "\"T",
                                                   "a\"",
                                                   "ba",
                                                   "",
                                                   "id=\"sections\"",
                                                   "class=\"title\"",
                                                   "\xC3\xA9\xC3\xA9",
                                                   "a'",
                                                   "\xE2\x80\x9C"
                                                   "ab",
                                                   "b>",
                                                   "a<"};
        // A fixed seed makes every round the same on each run, so a failure can be repeated.
        std::mt19937 random(20261212);
        for (int round = 0; round < 300; ++round) {
            std::string book;
            // Books range from 0 to 399 pieces, so empty books are tested too.
            const int count = static_cast<int>(random() % 400);
            for (int i = 0; i < count; ++i) {
                book += pieces[random() % pieces.size()];
            }
            const std::string& typed = keywords[random() % keywords.size()];
            const SearchKeyword keyword = MakeSearchKeyword(typed);
            const ReferenceResult expected = ReferenceScan(book, keyword);
            Book data(book);
            // Block size 0 stands for the page mapped whole.
            for (const std::size_t blockSize : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5},
                                                std::size_t{64}, std::size_t{1} << 20}) {
                // Each block size scans from a fresh state.
                ScanState state;
                ScanControl control;
                // Size 0 with mapFile set reads the page mapped whole. Sizes 1, 2 and 5 split CR
                // LF pairs, tags and markers across reads, and 1 MB covers any book here, at most
                // 399 pieces of 13 bytes or less, in one read.
                control.mapFile = blockSize == 0;
                control.blockSize = blockSize;
                const auto result = ScanBook(state, keyword, data.files, control);
                // The message names the round, block size, keyword and percent-encoded book, so a
                // failure can be rerun.
                const QByteArray where = "round " + QByteArray::number(round) + ", block " +
                                         QByteArray::number(qulonglong(blockSize)) + ", keyword " + Bytes(typed) +
                                         ", book " + Bytes(book).toPercentEncoding();
                QVERIFY2(result, where.constData());
                QVERIFY2(result->Joined() == expected.fragment, where.constData());
                QVERIFY2(state.HitCount == expected.state.HitCount, where.constData());
                QVERIFY2(state.SectionIndex == expected.state.SectionIndex, where.constData());
                // CurrentTitle is compared too, since it carries into later hits.
                QVERIFY2(state.CurrentTitle == expected.state.CurrentTitle, where.constData());
            }
        }
    }

    // The quick test 16 positions at a time finds the same candidates as 128 at a time, inside elements and
    // outside, for keywords whose bytes have one, two and three forms.
    void narrowAndWideQuickTestsAgree()
    {
        const std::vector<std::string> pieces = {"a",
                                                 "B",
                                                 "'",
                                                 "\x92",
                                                 "\"",
                                                 "<",
                                                 "<s",
                                                 "<T",
                                                 "</",
                                                 "\"s",
                                                 "\"T",
                                                 "id=\"sections\"",
                                                 "class=\"Title\"",
                                                 "</SCRIPT",
                                                 "x",
                                                 " ",
                                                 "\r\n",
                                                 "merchant's",
                                                 "MERCHANT\x92S",
                                                 "z"};
        std::mt19937 random(7);
        for (const char* typed : {"merchant's", "ab", "'a", "z", "a<b"}) {
            const SearchKeyword keyword = MakeSearchKeyword(typed);
            // true selects the 128-position test and false the 16-position one.
            const LineCandidates wide(keyword, true);
            const LineCandidates narrow(keyword, false);
            for (int round = 0; round < 40; ++round) {
                std::string text;
                while (text.size() < 3000) {
                    text += pieces[random() % pieces.size()];
                }
                // Each text is searched both with no element open and inside script.
                for (const RawElement inside : {RawElement::None, RawElement::Script}) {
                    for (std::size_t at = 0; at < text.size();) {
                        // Each search window ends at most 1000 bytes past its start, and the next
                        // search starts one byte past the previous result, so every candidate is
                        // compared.
                        const std::size_t limit = std::min(text.size(), at + 1000);
                        const std::size_t found = wide.Find(text, at, limit, inside);
                        QCOMPARE(found, narrow.Find(text, at, limit, inside));
                        at = found + 1;
                    }
                }
            }
        }
    }

    // The same on a generated book of the real kind, with a rare and a frequent keyword.
    void matchesLineByLineReadingOnGeneratedBook()
    {
        BookOptions options;
        // 3 << 20 asks for a book of about 3 MB.
        options.targetBytes = 3 << 20;
        options.frequentEvery = 5;
        const std::string book = GenerateBook(options);
        Book data(book);
        // The keywords include a mixed-case word, the rare word, a common word, one with a
        // code-page letter, and one absent from the book.
        for (const char* typed : {"LanternFish", "quillomancy", "the", "caf\xC3\xA9", kAbsentWord}) {
            const SearchKeyword keyword = MakeSearchKeyword(typed);
            const ReferenceResult expected = ReferenceScan(book, keyword);
            ScanState state;
            const auto result = ScanBook(state, keyword, data.files);
            QVERIFY(result);
            QVERIFY2(result->Joined() == expected.fragment, typed);
            QCOMPARE(state.HitCount, expected.state.HitCount);
            QCOMPARE(state.SectionIndex, expected.state.SectionIndex);
        }
        ScanState state;
        ScanBook(state, MakeSearchKeyword("quillomancy"), data.files);
        // The rare word's hit count must equal the generator's kRareCount.
        QCOMPARE(int(state.HitCount), kRareCount);
    }

    // Yields come once before the first line and then by time, not by line: a book of 4 MB read with a
    // time slice of 0 yields about once per 64 KB looked at.
    void yieldsAreTimeSliced()
    {
        FakePlatform platform;
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        ScanState state;
        ScanBook(state, MakeSearchKeyword("river"), files);
        const std::string shipped = ShippedDataFile("VivodeRaruvazudu.htm");
        // Lines are counted by their CRs, the same way the scan ends lines.
        const int lines = static_cast<int>(std::count(shipped.begin(), shipped.end(), '\r'));
        QVERIFY(platform.yielder.count >= 1);
        // Fewer than one yield per ten lines shows that yields do not come once per line.
        QVERIFY2(platform.yielder.count < lines / 10, qPrintable(QString::number(platform.yielder.count)));

        BookOptions options;
        options.targetBytes = 4 << 20;
        WriteBytes(files.URLPure, GenerateBook(options));
        platform.yielder.count = 0;
        ScanControl everyLook;
        everyLook.timeSlice = std::chrono::microseconds(0);
        ScanBook(state, MakeSearchKeyword("lanternfish"), files, everyLook);
        // Worked: 4 MB / 64 KB = 64 looks, so the count must lie between 32 and 127.
        const int looks = (4 << 20) / (64 << 10);
        QVERIFY2(platform.yielder.count >= looks / 2 && platform.yielder.count < 2 * looks,
                 qPrintable(QString::number(platform.yielder.count)));
    }

    void stopEndsTheScanWithoutPage()
    {
        FakePlatform platform;
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        std::stop_source stop;
        // The Stopper requests a stop at its first yield, so the scan must check the token right
        // after yielding.
        struct Stopper final : Yielder {
            std::stop_source* stop;
            int count = 0;
            void Yield() override
            {
                ++count;
                stop->request_stop();
            }
        } stopper;
        stopper.stop = &stop;
        // Replaces the platform's yielder, so the scan's yields reach the Stopper.
        ThePlatform().yielder = &stopper;
        ScanControl control;
        control.stop = stop.get_token();
        ScanState state;
        // A stopped scan returns false rather than throwing, with no hits counted and no page
        // written.
        QVERIFY(!ScanAndWriteResults(state, MakeSearchKeyword("the"), files, control));
        QCOMPARE(stopper.count, 1);
        QCOMPARE(int(state.HitCount), 0);
        QVERIFY(ReadBytes(files.URLSearch).empty());
    }
};

QTEST_APPLESS_MAIN(TestBookScan)
#include "test_book_scan.moc"
