/*
 * Checks the functions that turn a BookPlace (a section, an optional offset and an optional
 * Passage) into each text that carries it, and read those texts back: page and print addresses,
 * the store's location text, the reading-place text and go-link targets. SplitAddress cuts an
 * address into path, query and fragment, and PageOfAddress then decides from the file name, query
 * and fragment which page is named and at what place. goLinkTargets chains AppendGoLinkTarget,
 * SplitAddress and PageOfAddress to check that a link reads back as the section it was built from.
 * Place builds the optional BookPlace that the expected columns hold.
 */
#include <QTest>

#include "core/book_place.h"
#include "core/configuration.h"

// Declares the metatypes that let these types sit in QTest data columns and be compared by QTEST.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<std::string_view>)
Q_DECLARE_METATYPE(BookPlace)
Q_DECLARE_METATYPE(std::optional<BookPlace>)

namespace {

// Wraps the place in an optional so rows expecting a place and rows expecting none share one
// column type; callers that need the place itself dereference it.
std::optional<BookPlace> Place(int section, std::optional<int> offset = std::nullopt,
                               std::optional<Passage> passage = std::nullopt)
{
    return BookPlace{section, offset, std::move(passage)};
}

} // namespace

// The one home of places: every text that carries a place, both ways.
class TestBookPlace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Built from the configured names of a folder with blanks and non-ASCII letters.
    void addresses_data()
    {
        const Configuration config("/home/zo\xC3\xAB/My Books", 1, 0);
        const std::string book = "/home/zo\xC3\xAB/My Books/data/VivodeRaruvazudu.htm";
        QTest::addColumn<std::string>("address");
        QTest::addColumn<std::string>("expected");
        QTest::newRow("the opening") << PlaceAddress(config.URLParam(), *Place(0)) << book + "?section=0";
        QTest::newRow("a chapter") << PlaceAddress(config.URLParam(), *Place(42)) << book + "?section=42";
        QTest::newRow("a bookmark") << PlaceAddress(config.URLParam(), *Place(7, 1250))
                                    << book + "?section=7&bookmark=1250";
        // With both an offset and a passage, only the offset reaches the address and the passage's
        // anchor is dropped.
        QTest::newRow("a bookmark with its passage: the offset travels")
            << PlaceAddress(config.URLParam(), *Place(7, 1250, Passage{"c7p3", 40}))
            << book + "?section=7&bookmark=1250";
        // With no offset, the passage's anchor becomes the fragment after #, and its number is not
        // written.
        QTest::newRow("a passage alone: its anchor travels")
            << PlaceAddress(config.URLParam(), *Place(3, std::nullopt, Passage{"c3p12", 0}))
            << book + "?section=3#c3p12";
        // PrintAddress takes the whole Configuration and a PrintRequest; for Section it builds the
        // section address with print=1.
        QTest::newRow("print a chapter") << PrintAddress(config, {PrintRequest::What::Section, 9, false})
                                         << book + "?section=9&print=1";
        // For Results the section number and the last field do not appear; the address is the
        // results page's path with print=1.
        QTest::newRow("print the results") << PrintAddress(config, {PrintRequest::What::Results, 9, true})
                                           << std::string("/home/zo\xC3\xAB/My Books/data/Search.htm?print=1");
    }

    void addresses()
    {
        QFETCH(std::string, address);
        QFETCH(std::string, expected);
        QCOMPARE(address, expected);
    }

    void splitAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<bool>("hasQuery");
        // Converts each C string from UTF-8 so non-ASCII folder names come back as the same bytes
        // after toStdString.
        const auto row = [](const char* name, const char* address, const char* path, const char* query,
                            const char* fragment, bool hasQuery) {
            QTest::newRow(name) << QString::fromUtf8(address) << QString::fromUtf8(path) << QString::fromUtf8(query)
                                << QString::fromUtf8(fragment) << hasQuery;
        };
        row("section", "/d/b.htm?section=1&bookmark=5", "/d/b.htm", "section=1&bookmark=5", "", true);
        row("an anchor", "/d/b.htm?section=3#c3p12", "/d/b.htm", "section=3", "c3p12", true);
        row("no query", "/d/b.htm", "/d/b.htm", "", "", false);
        // An empty query still counts as present, so hasQuery tells an address ending in ? from
        // one with no ? at all.
        row("empty query", "/d/b.htm?", "/d/b.htm", "", "", true);
        // The rows fix the rule: the query starts at the first ? after the last /, so a ? or #
        // inside the folder stays in the path, and a later ? stays in the query.
        row("folder with ?", "/my?books/data/b.htm?section=3", "/my?books/data/b.htm", "section=3", "", true);
        row("folder with ? no query", "/my?books/data/b.htm", "/my?books/data/b.htm", "", "", false);
        row("folder ending in ?", "/my?/data/b.htm?print=1", "/my?/data/b.htm", "print=1", "", true);
        row("second ? stays in query", "/d/b.htm?a=1?b", "/d/b.htm", "a=1?b", "", true);
        row("folder with # % blank", "/a #b%20c/data/b.htm?section=0", "/a #b%20c/data/b.htm", "section=0", "", true);
        row("folder with # no query", "/a#b/data/b.htm", "/a#b/data/b.htm", "", "", false);
        row("non-ASCII folder", "/B\xc3\xbc\x63her/b.htm?section=2", "/B\xc3\xbc\x63her/b.htm", "section=2", "", true);
        row("bare name", "b.htm?section=1", "b.htm", "section=1", "", true);
    }

    void splitAddress()
    {
        QFETCH(QString, address);
        // Only the address is fetched here; QTEST fetches each expected column by name and
        // compares it with the matching part.
        const AddressParts parts = SplitAddress(address.toStdString());
        QTEST(QString::fromStdString(parts.path), "path");
        QTEST(QString::fromStdString(parts.query), "query");
        QTEST(QString::fromStdString(parts.fragment), "fragment");
        QTEST(parts.hasQuery, "hasQuery");
    }

    void pageOfAddress_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<int>("kind");
        QTest::addColumn<std::optional<BookPlace>>("place");
        // Kind travels as an int, since no metatype is declared for the enum.
        const int book = static_cast<int>(AddressedPage::Kind::Book);
        QTest::newRow("a section") << "VivodeRaruvazudu.htm"
                                   << "section=9"
                                   << "" << book << Place(9);
        QTest::newRow("a bookmark") << "VivodeRaruvazudu.htm"
                                    << "section=9&bookmark=40"
                                    << "" << book << Place(9, 40);
        QTest::newRow("a result's anchor") << "VivodeRaruvazudu.htm"
                                           << "section=3"
                                           << "c3p12" << book << Place(3, std::nullopt, Passage{"c3p12", 0});
        // print=1 is passed over when reading, so a print address reads back as its plain section.
        QTest::newRow("a print address is a section too") << "VivodeRaruvazudu.htm"
                                                          << "section=2&print=1"
                                                          << "" << book << Place(2);
        // -1 reads back as a place: the section's range is not checked here, unlike in location
        // texts.
        QTest::newRow("section -1") << "VivodeRaruvazudu.htm"
                                    << "section=-1"
                                    << "" << book << Place(-1);
        // A section that is not a number, or no query at all, still gives the Book kind but no
        // place.
        QTest::newRow("no number") << "VivodeRaruvazudu.htm"
                                   << "section=x"
                                   << "" << book << std::optional<BookPlace>();
        QTest::newRow("no query") << "VivodeRaruvazudu.htm"
                                  << ""
                                  << "" << book << std::optional<BookPlace>();
        // A negative bookmark is dropped and the place falls back to the top of the section, which
        // is kept.
        QTest::newRow("a damaged offset: the top") << "VivodeRaruvazudu.htm"
                                                   << "section=4&bookmark=-3"
                                                   << "" << book << Place(4);
        // File names match with exact letter case, so the lower-cased book name counts as another
        // page and gives no place.
        QTest::newRow("other letter case")
            << "vivoderaruvazudu.htm"
            << "section=1"
            << "" << static_cast<int>(AddressedPage::Kind::Other) << std::optional<BookPlace>();
        QTest::newRow("the results") << "Search.htm"
                                     << "print=1"
                                     << "" << static_cast<int>(AddressedPage::Kind::Results)
                                     << std::optional<BookPlace>();
    }

    void pageOfAddress()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, query);
        QFETCH(QString, fragment);
        const Configuration config("/opt/vivode", 1, 0);
        const AddressedPage page =
            PageOfAddress(config, fileName.toStdString(), query.toStdString(), fragment.toStdString());
        QTEST(static_cast<int>(page.kind), "kind");
        QTEST(page.place, "place");
    }

    // Only the book page and the results page are read in pieces through the reader's scheme.
    void servedInPieces_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("served");
        QTest::newRow("the book page") << "/opt/vivode/data/VivodeRaruvazudu.htm" << true;
        QTest::newRow("the results page") << "/home/ann/share/Search.htm" << true;
        QTest::newRow("the book's link beside the results") << "/home/ann/share/VivodeRaruvazudu.htm" << true;
        QTest::newRow("the template") << "/opt/vivode/data/Search.tpl" << false;
        QTest::newRow("the store") << "/home/ann/share/bookmarks.grd" << false;
        QTest::newRow("the same name elsewhere") << "/tmp/VivodeRaruvazudu.htm" << false;
        QTest::newRow("a way round to the book") << "/opt/vivode/data/../data/VivodeRaruvazudu.htm" << false;
        QTest::newRow("a longer name") << "/opt/vivode/data/VivodeRaruvazudu.htm.bak" << false;
        QTest::newRow("nothing") << "" << false;
    }

    void servedInPieces()
    {
        QFETCH(QString, path);
        // The user folder, given second, holds the results page and the book's link; the rows show
        // a path is served only when it equals one of the three expected paths as written, so a ..
        // detour or a longer name is refused.
        const Configuration config("/opt/vivode", "/home/ann/share/", 1, 0);
        QTEST(ServedInPieces(config, path.toStdString()), "served");
    }

    // The store's location, read by the bookmark window's rule.
    void locations_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<std::optional<BookPlace>>("place");
        QTest::newRow("section and offset") << "7;1250" << Place(7, 1250);
        QTest::newRow("no offset: the top") << "7;" << Place(7);
        // Location reading is lenient about the offset (a third part is passed over, bad or
        // negative offsets mean the top) but a missing, non-numeric or negative section gives no
        // place.
        QTest::newRow("a third part is passed over") << "7;12;3" << Place(7, 12);
        QTest::newRow("an offset that is no number: the top") << "7;abc" << Place(7);
        QTest::newRow("a negative offset: the top") << "7;-5" << Place(7);
        QTest::newRow("no section") << ";5" << std::optional<BookPlace>();
        QTest::newRow("a section that is no number") << "x;5" << std::optional<BookPlace>();
        QTest::newRow("a negative section") << "-1;5" << std::optional<BookPlace>();
        QTest::newRow("no ;") << "75" << std::optional<BookPlace>();
        QTest::newRow("one character") << ";" << std::optional<BookPlace>();
        QTest::newRow("empty") << "" << std::optional<BookPlace>();
    }

    void locations()
    {
        QFETCH(QString, location);
        QTEST(PlaceOfLocation(location.toStdString()), "place");
    }

    void locationText()
    {
        // An absent offset is written as nothing after the ;, which PlaceOfLocation reads back as
        // the top.
        QCOMPARE(LocationText(7, 1250), std::string("7;1250"));
        QCOMPARE(LocationText(7, std::nullopt), std::string("7;"));
        // An offset of 0 survives the round trip as 0, not as an absent offset.
        QCOMPARE(PlaceOfLocation(LocationText(12, 0)), Place(12, 0));
    }

    void readingPlaces()
    {
        // Round trips each place, one with a passage and section 0 at offset 0 among them, through
        // ReadingPlaceText and back.
        for (const BookPlace& place : {*Place(7, 300), *Place(7, 300, Passage{"c7p12", 40}), *Place(0, 0)}) {
            QCOMPARE(PlaceOfReadingText(ReadingPlaceText(place)), std::optional<BookPlace>(place));
        }
        // With a passage the reading text has four ;-separated fields: section, offset, the anchor
        // and the passage's number.
        QCOMPARE(ReadingPlaceText(*Place(7, 300, Passage{"c7p12", 40})), std::string("7;300;c7p12;40"));
        QCOMPARE(PlaceOfReadingText("7;300"), Place(7, 300));
        // Unlike locations, reading texts are strict: missing or extra fields, blanks, negative
        // values or non-numbers give no place at all.
        for (const char* damaged : {"", "7", "7;", ";3", "-1;0", "7;-3", "a;b", "7;3;4", "7 ;3", "7;3;c7;x"}) {
            QVERIFY2(!PlaceOfReadingText(damaged), damaged);
        }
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

    // Appended after what the string holds, under the names the results page links with; a link read back is
    // the place it names.
    void goLinkTargets()
    {
        QFETCH(int, section);
        QFETCH(std::optional<std::string_view>, anchor);
        QFETCH(std::string, expected);
        const Configuration config("/opt/vivode", 1, 0);
        std::string out = "<";
        AppendGoLinkTarget(out, config.VivodeFileName(), config.ParamString(), section, anchor);
        QCOMPARE(out, expected);
        // substr(1) drops the leading '<', so the address handed to SplitAddress starts at the
        // file name.
        const AddressParts parts = SplitAddress(out.substr(1));
        // The path is the bare file name, as the results page's links carry it, and PageOfAddress
        // must still recognise the book page.
        const AddressedPage page = PageOfAddress(config, parts.path, parts.query, parts.fragment);
        QVERIFY(page.place);
        // Only the section is compared; how an anchor is read is checked in pageOfAddress.
        QCOMPARE(page.place->section, section);
    }
};

QTEST_APPLESS_MAIN(TestBookPlace)
#include "test_book_place.moc"
