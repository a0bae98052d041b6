/*
 * Tests how each kept setting is turned into its stored text and read back, with no application
 * object running. Most values get a round trip: value to text and back to the same value. They
 * also get a set of damaged texts, which must give the default or an empty optional rather than a
 * value partly read. The zoom scale, the keyword history's length and order, the choice of the
 * starting reading view and the uniqueness of every setting's key are checked as rules of their
 * own.
 */
#include <QTest>
#include <set>

#include "core/settings_table.h"
#include "core/theme.h"

// The texts of the kept settings: what each value is stored as, and what a damaged text gives.
class TestSettingsTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zoomSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        // From 100, one step each way gives 110 and 90.
        QTest::newRow("100") << 100 << 110 << 90;
        // At either end of the scale, the step past it stays put: 50 cannot go lower and 300
        // cannot go higher.
        QTest::newRow("smallest") << 50 << 67 << 50;
        QTest::newRow("largest") << 300 << 300 << 250;
        // 104 is not a step: zoom in goes to the next step above it (110), and zoom out goes to
        // 100.
        QTest::newRow("between steps") << 104 << 110 << 100;
        // A value off the scale is brought onto its nearest end whichever way it is stepped: 10
        // gives 50 both ways, and 900 gives 300 both ways.
        QTest::newRow("below the scale") << 10 << 50 << 50;
        QTest::newRow("above the scale") << 900 << 300 << 300;
    }
    void zoomSteps()
    {
        QFETCH(int, from);
        QFETCH(int, in);
        QFETCH(int, out);
        QCOMPARE(ZoomInFrom(from), in);
        QCOMPARE(ZoomOutFrom(from), out);
    }

    void damagedTextsGiveTheDefault()
    {
        QCOMPARE(ZoomOfText("125"), 125);
        // "104" is a whole number inside the scale's range, yet it gives the default while "125"
        // is read, so a stored zoom must be one of the steps.
        for (const char* damaged : {"", "104", "abc", "125x", "-50", "99999999999"}) {
            QCOMPARE(ZoomOfText(damaged), kDefaultZoomPercent);
        }
        QCOMPARE(WindowSizeOfText(WindowSizeText({640, 300})), std::optional<WindowSize>({640, 300}));
        // The text is width, "x", height; an empty, zero, negative or oversized side, or a blank
        // inside a number, rejects the whole text.
        for (const char* damaged : {"", "640", "640x", "x300", "0x300", "640x-1", "100000x100000", "6 40x300"}) {
            QVERIFY2(!WindowSizeOfText(damaged), damaged);
        }
        // The word holds a multi-byte character and the ";" separator itself, and 1700000000000
        // needs more than 32 bits; all three must still read back exactly.
        const LastSearch search{"it\xE2\x80\x99s; a;b", 1234, 1700000000000};
        QCOMPARE(LastSearchOfText(LastSearchText(search)), std::optional<LastSearch>(search));
        // Each damaged form lacks a field, has a non-number or negative number, or has an empty
        // word.
        for (const char* damaged : {"", "12;34", "x;34;word", "12;-1;word", "12;34;"}) {
            QVERIFY2(!LastSearchOfText(damaged), damaged);
        }
    }

    void newerValuesAndTheirDefaults()
    {
        QCOMPARE(ContentsWidthOfText("320"), std::optional<int>(320));
        // 79 and 4001 lie outside the accepted widths; a blank inside the digits or a sign also
        // rejects the text.
        for (const char* damaged : {"", "79", "4001", "3 20", "-300", "wide"}) {
            QVERIFY2(!ContentsWidthOfText(damaged), damaged);
        }
        // System round-trips like the fixed themes, so the stored choice is kept as made, not as
        // resolved.
        for (const Theme theme : {Theme::Book, Theme::Sepia, Theme::Dark, Theme::System}) {
            QCOMPARE(ThemeOfText(ThemeText(theme)), theme);
        }
        QCOMPARE(ThemeOfText("Dark"), Theme::Book); // stored texts are exact
        QCOMPARE(ThemeOfText(""), Theme::Book);
    }

    // The last ten keywords, the latest first, each once; blanks and line ends are never kept, and the stored
    // text reads back as it was written, however damaged lines or a long list it holds.
    void keywordHistory()
    {
        std::vector<std::string> history;
        for (int k = 1; k <= 12; ++k) {
            history = WithKeyword(history, "word" + std::to_string(k));
        }
        // After twelve adds, word1 and word2 have dropped out; adding word5 again moves it to the
        // front and removes its older entry, so the list stays ten long with word4 and word3 last.
        history = WithKeyword(history, "word5");
        history = WithKeyword(history, "   ");
        history = WithKeyword(history, "two\nlines");
        const std::vector<std::string> expected = {"word5", "word12", "word11", "word10", "word9",
                                                   "word8", "word7",  "word6",  "word4",  "word3"};
        QCOMPARE(history, expected);
        QCOMPARE(KeywordHistoryOfText(KeywordHistoryText(history)), expected);
        // Empty lines, a repeated "river", a blank line and the line ending in "\r" are all
        // dropped; that line is discarded, not trimmed.
        QCOMPARE(KeywordHistoryOfText("river\n\nriver\n \nstone\r\nsand"), (std::vector<std::string>{"river", "sand"}));
        std::string eleven;
        for (int k = 1; k <= 11; ++k) {
            eleven += "w" + std::to_string(k) + "\n";
        }
        // Eleven stored lines read back cut to the maximum.
        QCOMPARE(KeywordHistoryOfText(eleven).size(), kMaxKeywordHistory);
        QVERIFY(KeywordHistoryOfText("").empty());
    }

    // The view chosen and kept wins at start; never chosen, a running screen reader picks the text view.
    void readingView()
    {
        QCOMPARE(ReadingViewOfText(ReadingViewText(ReadingView::Text)), std::optional(ReadingView::Text));
        QCOMPARE(ReadingViewOfText(ReadingViewText(ReadingView::Page)), std::optional(ReadingView::Page));
        // A text that ReadingViewText did not write, even the view's own name, reads as never
        // chosen.
        QCOMPARE(ReadingViewOfText(""), std::optional<ReadingView>());
        QCOMPARE(ReadingViewOfText("Text"), std::optional<ReadingView>());
        QCOMPARE(StartingReadingView(std::nullopt, true), ReadingView::Text);
        QCOMPARE(StartingReadingView(std::nullopt, false), ReadingView::Page);
        QCOMPARE(StartingReadingView(ReadingView::Page, true), ReadingView::Page);
        QCOMPARE(StartingReadingView(ReadingView::Text, false), ReadingView::Text);
    }

    void everySettingHasAKeyOfItsOwn()
    {
        const std::vector<Setting> all = {
            Setting::Zoom,        Setting::ReadingPlace,   Setting::ReaderGeometry, Setting::BookmarkWindowSize,
            Setting::LastSearch,  Setting::Theme,          Setting::ContentsWidth,  Setting::KeywordHistory,
            Setting::ReadingView, Setting::ReadAloudSpeed, Setting::ReadAloudVoice};
        std::set<std::string_view> keys;
        for (const Setting setting : all) {
            QVERIFY(!SettingKey(setting).empty());
            keys.insert(SettingKey(setting));
        }
        // Equal sizes mean no two settings share a key.
        QCOMPARE(keys.size(), all.size());
    }
};

QTEST_APPLESS_MAIN(TestSettingsTable)
#include "test_settings_table.moc"
