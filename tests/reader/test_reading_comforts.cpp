/*
 * Checks FindReport's text: "3 of 12" style counts, "No matches" at zero with true, an empty
 * string with false.
 */
#include <QTest>

#include "reader/reading_comforts.h"

class TestReadingComforts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findReport()
    {
        QCOMPARE(FindReport(3, 12, true), std::string("3 of 12"));
        QCOMPARE(FindReport(0, 0, true), std::string("No matches"));
        QCOMPARE(FindReport(0, 0, false), std::string());
    }
};

QTEST_GUILESS_MAIN(TestReadingComforts)
#include "test_reading_comforts.moc"
