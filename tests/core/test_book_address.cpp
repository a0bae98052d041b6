/*
 * Checks the functions that build addresses to the book page and the results page from a
 * Configuration's names: section, bookmarked section, print and print-results addresses, and the
 * go-link target appended to text being built. The data slots build each address up front from a
 * folder holding blanks and non-ASCII letters, and the test slots only compare texts, so these
 * characters must pass through unescaped.
 */
#include <QTest>

#include "core/book_address.h"
#include "core/configuration.h"

// Lets std::string and optional string_view values travel in QTest data columns.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<std::string_view>)

// Every address that asks a page for something, built from the configured names of a folder with blanks.
class TestBookAddress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addresses_data()
    {
        const Configuration config("/home/zo\xC3\xAB/My Books", 1, 0);
        const std::string book = "/home/zo\xC3\xAB/My Books/data/VivodeRaruvazudu.htm";
        QTest::addColumn<std::string>("address");
        QTest::addColumn<std::string>("expected");
        QTest::newRow("the opening") << SectionAddress(config.URLParam(), 0) << book + "?section=0";
        QTest::newRow("a chapter") << SectionAddress(config.URLParam(), 42) << book + "?section=42";
        // A negative section is written out as given, with no range check.
        QTest::newRow("a section the book lacks") << SectionAddress(config.URLParam(), -1) << book + "?section=-1";
        QTest::newRow("a bookmark") << BookmarkedSectionAddress(config.URLParam(), "7", "1250")
                                    << book + "?section=7&bookmark=1250";
        // The section and bookmark texts are pasted in unchanged, leading blank and empty bookmark
        // included.
        QTest::newRow("a bookmark's texts as written")
            << BookmarkedSectionAddress(config.URLParam(), " 7", "") << book + "?section= 7&bookmark=";
        // Print addresses add print=1 after the section; PrintResultsAddress takes the results
        // page's path rather than URLParam, so its address has no section.
        QTest::newRow("print a chapter") << PrintSectionAddress(config.URLParam(), 9) << book + "?section=9&print=1";
        QTest::newRow("print the results") << PrintResultsAddress(config.URLSearch())
                                           << std::string("/home/zo\xC3\xAB/My Books/data/Search.htm?print=1");
    }

    void addresses()
    {
        QFETCH(std::string, address);
        QFETCH(std::string, expected);
        QCOMPARE(address, expected);
    }

    void goLinkTargets_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<std::optional<std::string_view>>("anchor");
        QTest::addColumn<std::string>("expected");
        QTest::newRow("no anchor") << 3 << std::optional<std::string_view>()
                                   << std::string("<VivodeRaruvazudu.htm?section=3");
        QTest::newRow("an anchor") << 3 << std::optional<std::string_view>("p12")
                                   << std::string("<VivodeRaruvazudu.htm?section=3#p12");
        QTest::newRow("an empty anchor") << 0 << std::optional<std::string_view>("")
                                         << std::string("<VivodeRaruvazudu.htm?section=0#");
        QTest::newRow("the largest section")
            << 32767 << std::optional<std::string_view>("x") << std::string("<VivodeRaruvazudu.htm?section=32767#x");
    }

    // Appended after what the string holds, under the names the results page links with.
    void goLinkTargets()
    {
        QFETCH(int, section);
        QFETCH(std::optional<std::string_view>, anchor);
        QFETCH(std::string, expected);
        const Configuration config("/opt/vivode", 1, 0);
        // The leading '<' is text already present; the expected values keep it, so
        // AppendGoLinkTarget must append rather than overwrite, and the link names only the file,
        // not its folder.
        std::string out = "<";
        AppendGoLinkTarget(out, config.VivodeFileName(), config.ParamString(), section, anchor);
        QCOMPARE(out, expected);
    }
};

QTEST_APPLESS_MAIN(TestBookAddress)
#include "test_book_address.moc"
