#include <QTest>
#include <set>

#include "core/settings_table.h"

// The texts of the kept settings: what each value is stored as, and what a damaged text gives.
class TestSettingsTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zoomSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("100") << 100 << 110 << 90;
        QTest::newRow("smallest") << 50 << 67 << 50;
        QTest::newRow("largest") << 300 << 300 << 250;
        QTest::newRow("between steps") << 104 << 110 << 100;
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
        for (const char* damaged : {"", "104", "abc", "125x", "-50", "99999999999"}) {
            QCOMPARE(ZoomOfText(damaged), kDefaultZoomPercent);
        }
        QCOMPARE(WindowSizeOfText(WindowSizeText({640, 300})), std::optional<WindowSize>({640, 300}));
        for (const char* damaged : {"", "640", "640x", "x300", "0x300", "640x-1", "100000x100000", "6 40x300"}) {
            QVERIFY2(!WindowSizeOfText(damaged), damaged);
        }
        const LastSearch search{"it\xE2\x80\x99s; a;b", 1234, 1700000000000};
        QCOMPARE(LastSearchOfText(LastSearchText(search)), std::optional<LastSearch>(search));
        for (const char* damaged : {"", "12;34", "x;34;word", "12;-1;word", "12;34;"}) {
            QVERIFY2(!LastSearchOfText(damaged), damaged);
        }
    }

    void everySettingHasAKeyOfItsOwn()
    {
        const std::vector<Setting> all = {Setting::Zoom, Setting::ReadingPlace, Setting::ReaderGeometry,
                                          Setting::BookmarkWindowSize, Setting::LastSearch};
        std::set<std::string_view> keys;
        for (const Setting setting : all) {
            QVERIFY(!SettingKey(setting).empty());
            keys.insert(SettingKey(setting));
        }
        QCOMPARE(keys.size(), all.size());
    }
};

QTEST_APPLESS_MAIN(TestSettingsTable)
#include "test_settings_table.moc"
