/*
 * Tests the writing of the search results page and the keyword length rule. Each page test makes a
 * fake platform, takes the file paths from SearchFilesIn for its data folder, writes a template
 * there, then calls WriteResultsPage with a fragment, a keyword made by MakeSearchKeyword and a
 * hit count. It then checks one of the ways the result can come back: the bytes of the written
 * page, the returned outcome and its notice, a thrown Failure, or a message shown through the fake
 * platform. KeywordTooShort is checked on its own, against a table of keywords.
 */
#include <QTest>
#include <filesystem>

#include "core/common_routines.h"
#include "core/failure.h"
#include "search/results_page.h"
#include "search/search_keyword.h"
#include "tests/support/fake_platform.h"

// Lets std::string serve as the type of a QTest data column, so that QFETCH can read it back.
Q_DECLARE_METATYPE(std::string)

namespace {

// Compares as QByteArray, so that QCOMPARE matches and prints the exact bytes, including bytes
// that are not UTF-8, such as \xBB.
QByteArray Bytes(const std::string& text)
{
    return QByteArray::fromStdString(text);
}

// Wraps a single piece of text as a fragment, for tests that need only one hit's text.
ResultsFragment FragmentOf(const std::string& text)
{
    ResultsFragment fragment;
    fragment.Append(text);
    return fragment;
}

} // namespace

class TestResultsPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void page_data()
    {
        QTest::addColumn<std::string>("templateText");
        QTest::addColumn<std::string>("fragment");
        QTest::addColumn<std::string>("keyword"); // as typed, UTF-8
        QTest::addColumn<int>("hits");
        QTest::addColumn<std::string>("page"); // without the final CR LF
        // Whether the template has no place for the hits: the page is written all the same, with a notice.
        QTest::addColumn<bool>("noPlaceForHits");

        // Each placeholder is filled each time it appears, so the count and the fragment both
        // appear twice. Text that was inserted is not scanned again: the placeholders inside the
        // fragment stay as they are, and the keyword "<result/>" is escaped to &lt;result/&gt;.
        QTest::newRow("placeholders in order, nothing inserted is searched again")
            << std::string("<count/>|<keyword/>|<result/>|<count/>|<result/>")
            << std::string("<p>book <count/> <keyword/> <result/></p><a>Go \xBB\xBB</a>") << std::string("<result/>")
            << 2
            << std::string("2|&lt;result/&gt;|<p>book <count/> <keyword/> <result/></p><a>Go \xBB\xBB</a>|2|"
                           "<p>book <count/> <keyword/> <result/></p><a>Go \xBB\xBB</a>")
            << false;
        // Only the exact lower-case forms with no inner space are replaced. This template has no
        // <result/>, so the page is its text unchanged and a notice comes with it.
        QTest::newRow("no placeholders, and none in other case")
            << std::string("<html>\r\n\xBB <Count/> <KEYWORD/> <result />\r\n</html>\r\n") << std::string("x")
            << std::string("river") << 1 << std::string("<html>\r\n\xBB <Count/> <KEYWORD/> <result />\r\n</html>\r\n")
            << true;
        // With 0 hits and an empty fragment, <result/> is replaced by nothing, which leaves the
        // brackets empty.
        QTest::newRow("no hits") << std::string("<count/> for <keyword/>: [<result/>]") << std::string()
                                 << std::string("river") << 0 << std::string("0 for river: []") << false;
        // The UTF-8 é (C3 A9) is written as the single byte E9, and U+0645 becomes &#1605;. The
        // template has no <result/>, so a notice is expected.
        QTest::newRow("keyword escaped, characters outside the code page as references")
            << std::string("<h1><keyword/></h1>") << std::string() << std::string("R&D \"x\" <b>\xC3\xA9 \xD9\x85") << 0
            << std::string("<h1>R&amp;D &quot;x&quot; &lt;b&gt;\xE9 &#1605;</h1>") << true;
    }

    void page()
    {
        QFETCH(std::string, templateText);
        QFETCH(std::string, fragment);
        QFETCH(std::string, keyword);
        QFETCH(int, hits);
        QFETCH(std::string, page);
        QFETCH(bool, noPlaceForHits);
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLSearchTemplate, templateText);
        // The hit count is passed as std::int16_t, so the column's int is narrowed here.
        const ResultsPageOutcome outcome =
            WriteResultsPage(FragmentOf(fragment), MakeSearchKeyword(keyword), static_cast<std::int16_t>(hits), files);
        // The written page always ends with CR LF after the filled template.
        QCOMPARE(Bytes(ReadBytes(files.URLSearch)), Bytes(page + "\r\n"));
        QVERIFY(platform.messages.shown.empty());
        QVERIFY(outcome.written);
        // The notice is empty unless the template lacks <result/>; in that case it must be exactly
        // the text that NoPlaceForHitsNotice gives for the template's path.
        QCOMPARE(Bytes(outcome.notice), Bytes(noPlaceForHits ? NoPlaceForHitsNotice(files.URLSearchTemplate) : ""));
    }

    // A fragment of many pieces reaches every "<result/>" whole and in order.
    void largeFragmentIsWrittenWhole()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLSearchTemplate, "[<result/>][<result/>]");
        ResultsFragment fragment;
        std::string expected;
        // There are 60000 entries of 54 to 58 bytes each, about 3.4 MB in all. That is enough to
        // make the fragment hold more than two pieces, as the check below requires.
        for (int entry = 0; entry < 60000; ++entry) {
            const std::string text = "<p>entry " + std::to_string(entry) + std::string(40, '.') + "</p>";
            fragment.Append(text);
            expected += text;
        }
        QVERIFY(fragment.Pieces().size() > 2);
        // 32767 is the largest value the int16 count can hold.
        WriteResultsPage(fragment, MakeSearchKeyword("entry"), 32767, files);
        QVERIFY(ReadBytes(files.URLSearch) == "[" + expected + "][" + expected + "]\r\n");
    }

    // A blank page would hide the failure: it reaches the caller, and the earlier page stays.
    void missingTemplateFailsAndKeepsEarlierPage()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        // An earlier page is written first, so the test can check that the failed attempt leaves
        // it untouched.
        WriteBytes(files.URLSearch, "earlier");
        try {
            WriteResultsPage(FragmentOf("<p>hit</p>"), MakeSearchKeyword("hit"), 1, files);
            QFAIL("a missing template must fail");
        } catch (const Failure& failure) {
            // The message must be exactly "File not found: " followed by the template's path.
            QCOMPARE(Bytes(failure.what()), Bytes("File not found: " + files.URLSearchTemplate));
        }
        QCOMPARE(Bytes(ReadBytes(files.URLSearch)), QByteArray("earlier"));
        QVERIFY(platform.messages.shown.empty());
    }

    // An empty template would give a blank page in place of the earlier one: it is a failure, and the earlier
    // page stays.
    void emptyTemplateFailsAndKeepsEarlierPage()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLSearchTemplate, "");
        WriteBytes(files.URLSearch, "earlier");
        try {
            WriteResultsPage(FragmentOf("<p>hit</p>"), MakeSearchKeyword("hit"), 1, files);
            QFAIL("an empty template must fail");
        } catch (const Failure& failure) {
            // Only the start is compared, so that any further text after the path is allowed.
            QVERIFY(
                std::string(failure.what()).starts_with("The results template is empty: " + files.URLSearchTemplate));
        }
        QCOMPARE(Bytes(ReadBytes(files.URLSearch)), QByteArray("earlier"));
    }

    // Tests run as root, where permissions stop no write: a folder where the page should be does.
    void unwritablePageIsReportedNotThrown()
    {
        FakePlatform platform;
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        // A folder at the page's path makes the write fail even for root. The failure is shown as
        // a message, not thrown, so the test has no try here.
        std::filesystem::create_directory(files.URLSearch);
        WriteResultsPage(FragmentOf("<p>hit</p>"), MakeSearchKeyword("hit"), 1, files);
        QCOMPARE(platform.messages.shown.size(), std::size_t{1});
        const ShownMessage& shown = platform.messages.shown.front();
        // The text begins with the error heading line, then the reason and the path, followed by
        // CR LF.
        QVERIFY(shown.text.starts_with("There was an error during this Search operation.\r\n"
                                       "Not a regular file (a folder): " +
                                       files.URLSearch + "\r\n"));
        QCOMPARE(shown.icon, MessageIcon::Critical);
        QCOMPARE(shown.buttons, MessageButtons::OK);
        QCOMPARE(Bytes(shown.title), QByteArray("The Vivode Raruvazudu"));
    }

    void keywordLength_data()
    {
        QTest::addColumn<std::string>("keyword");
        QTest::addColumn<bool>("tooShort");
        // Length is counted in characters, not bytes. A keyword is too short if it has under two
        // characters, or if it is made only of spaces. A tab does not count as a space, and spaces
        // around a letter are not trimmed away.
        QTest::newRow("empty") << std::string() << true;
        QTest::newRow("one letter") << std::string("a") << true;
        QTest::newRow("one letter of two bytes") << std::string("\xC3\xA9") << true;
        QTest::newRow("one character of four bytes") << std::string("\xF0\x9F\x93\x96") << true;
        QTest::newRow("two blanks") << std::string("  ") << true;
        QTest::newRow("many blanks") << std::string(40, ' ') << true;
        QTest::newRow("blanks around a letter") << std::string(" a ") << false;
        QTest::newRow("a blank and a tab") << std::string(" \t") << false;
        QTest::newRow("two letters of two bytes") << std::string("\xC3\xA9\xC3\xA9") << false;
    }

    void keywordLength()
    {
        QFETCH(std::string, keyword);
        QFETCH(bool, tooShort);
        QCOMPARE(KeywordTooShort(keyword), tooShort);
    }
};

// Runs without a QApplication, since these tests create no widgets.
QTEST_APPLESS_MAIN(TestResultsPage)
#include "test_results_page.moc"
