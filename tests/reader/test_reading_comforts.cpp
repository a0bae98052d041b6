#include <QTest>

#include "reader/reading_comforts.h"

class TestReadingComforts : public QObject {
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

    void storedValues()
    {
        QCOMPARE(ZoomFromStored("125"), 125);
        for (const char* damaged : {"", "104", "abc", "125x", "-50", "99999999999"}) {
            QCOMPARE(ZoomFromStored(damaged), kDefaultZoomPercent);
        }
        const std::optional<ReadingPlace> place = PlaceFromStored(StoredPlace({7, 345}));
        QVERIFY(place);
        QCOMPARE(place->section, 7);
        QCOMPARE(place->scrollTop, 345);
        for (const char* damaged : {"", "7", "7;", ";3", "-1;0", "7;-3", "a;b", "7;3;4", "7 ;3"}) {
            QVERIFY2(!PlaceFromStored(damaged), damaged);
        }
    }

    void findReport()
    {
        QCOMPARE(FindReport(3, 12, true), std::string("3 of 12"));
        QCOMPARE(FindReport(0, 0, true), std::string("No matches"));
        QCOMPARE(FindReport(0, 0, false), std::string());
    }

    void keywordOfSummary()
    {
        QCOMPARE(KeywordOfSummary("12 line(s) found for \xE2\x80\x9C"
                                  "Vodiduva\xE2\x80\x9D"),
                 std::string("Vodiduva"));
        QCOMPARE(KeywordOfSummary("1 line(s) found for \xE2\x80\x9C\xE2\x80\x9Cquoted\xE2\x80\x9D words\xE2\x80\x9D"),
                 std::string("\xE2\x80\x9Cquoted\xE2\x80\x9D words"));
        QCOMPARE(KeywordOfSummary("Search results"), std::string());
        QCOMPARE(KeywordOfSummary("\xE2\x80\x9D backwards \xE2\x80\x9C"), std::string());
    }
};

QTEST_GUILESS_MAIN(TestReadingComforts)
#include "test_reading_comforts.moc"
