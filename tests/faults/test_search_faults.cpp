/*
 * Runs the search scan against a fake data folder whose book page and results template are
 * missing, empty, random bytes, a generated hundred-megabyte book, or a folder where the template
 * should be. Search wraps ScanAndWriteResults in an Outcome and catches Failure, so each test can
 * check the message, whether the scan completed, the hit count and what is left in the results
 * file. Failure tests pre-write that file to show a failed search leaves the previous page in
 * place.
 */
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "bench/book_generator.h"
#include "core/common_routines.h"
#include "core/failure.h"
#include "search/search_run.h"
#include "tests/support/fake_platform.h"

// The search against book pages and templates that are missing, empty, not text at all, or very large.
class TestSearchFaults : public QObject {
    Q_OBJECT
private:
    // Defaults mark a run that threw: the catch skips setting hits, so it stays -1 and completed
    // stays false.
    struct Outcome {
        bool completed = false;
        std::string failure;
        int hits = -1;
    };

    static Outcome Search(const SearchFiles& files, const char* keyword)
    {
        Outcome outcome;
        ScanState state;
        try {
            // Completed only when the scan returns a value; the hit count is read from the state
            // the scan filled.
            outcome.completed = ScanAndWriteResults(state, MakeSearchKeyword(keyword), files).has_value();
            outcome.hits = state.HitCount;
        } catch (const Failure& failure) {
            outcome.failure = failure.what();
        }
        return outcome;
    }

    // Traced by emptyBookFindsNothing: count 0 and keyword river with an empty result give "<p>0
    // hits for river</p>\r\n\r\n".
    static std::string Template() { return "<p><count/> hits for <keyword/></p>\r\n<result/>"; }

private Q_SLOTS:
    void missingBookIsAFailureAndWritesNoPage()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLSearchTemplate, Template());
        // Written beforehand so the check at the end proves the failed search left it untouched.
        WriteBytes(files.URLSearch, "the previous results\r\n");
        const Outcome outcome = Search(files, "river");
        QVERIFY(!outcome.completed);
        QVERIFY2(QString::fromStdString(outcome.failure).contains(QStringLiteral("not found")),
                 outcome.failure.c_str());
        QCOMPARE(ReadBytes(files.URLSearch), std::string("the previous results\r\n"));
    }

    void emptyBookFindsNothing()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLSearchTemplate, Template());
        // An existing empty book, unlike the missing one above, completes with no hits.
        WriteBytes(files.URLPure, "");
        const Outcome outcome = Search(files, "river");
        QVERIFY(outcome.completed);
        QCOMPARE(outcome.hits, 0);
        QCOMPARE(ReadBytes(files.URLSearch), std::string("<p>0 hits for river</p>\r\n\r\n"));
    }

    void binaryBookIsScannedLikeText()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLSearchTemplate, Template());
        // 4 << 20 is 4 MiB of noise; the fixed seed 7 makes the same bytes on every run.
        std::string book(4 << 20, '\0');
        QRandomGenerator random(7);
        for (char& byte : book) {
            byte = static_cast<char>(random.bounded(256));
        }
        // Two hits among the noise, each on a line of its own.
        book.replace(1000, 12, "\r\nab RIVER\r\n");
        // Each replace overwrites exactly 12 bytes, the length of each inserted line; hits are
        // checked as at least 2 since the noise may form more matches.
        book.replace(3000000, 12, "\r\nriver ab\r\n");
        WriteBytes(files.URLPure, book);
        const Outcome outcome = Search(files, "river");
        QVERIFY(outcome.completed);
        QVERIFY(outcome.hits >= 2);
        // Only the first 20 bytes are read, as Latin-1, because the rest of the page carries
        // arbitrary bytes.
        QVERIFY(QString::fromLatin1(ReadBytes(files.URLSearch).substr(0, 20))
                    .startsWith(QStringLiteral("<p>%1 hits").arg(outcome.hits)));
    }

    void hundredMegabyteBook()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLSearchTemplate, Template());
        BookOptions options;
        options.targetBytes = std::size_t{100} << 20;
        options.frequentEvery = 0;
        WriteBytes(files.URLPure, GenerateBook(options));
        QVERIFY(QFileInfo(QString::fromStdString(files.URLPure)).size() >= (100 << 20));
        const Outcome outcome = Search(files, kRareWords[0]);
        QVERIFY(outcome.completed);
        // The generated book must yield exactly kRareCount hits for its first rare word.
        QCOMPARE(outcome.hits, kRareCount);
    }

    // A page made without the template would be blank: the search fails instead, and the last page stays.
    void unreadableTemplateIsAFailureAndWritesNoPage()
    {
        FakePlatform platform(FakePlatform::Data::Empty);
        const SearchFiles files = SearchFilesIn(platform.dataFolder());
        WriteBytes(files.URLPure, "<p>river</p>\r\n");
        WriteBytes(files.URLSearch, "the previous results\r\n");
        // A folder at the template's path exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(QString::fromStdString(files.URLSearchTemplate))); // a folder cannot be read as text
        const Outcome outcome = Search(files, "river");
        QVERIFY(!outcome.completed);
        QCOMPARE(outcome.failure, "Not a regular file (a folder): " + files.URLSearchTemplate);
        QCOMPARE(ReadBytes(files.URLSearch), std::string("the previous results\r\n"));
        // The failure is reported only through the exception; no message reaches the user.
        QVERIFY(platform.messages.shown.empty());
    }
};

QTEST_GUILESS_MAIN(TestSearchFaults)
#include "test_search_faults.moc"
