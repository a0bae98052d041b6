/*
 * Data-driven Qt tests of the two layout functions: resize feeds each row of resize_data to
 * ComputeResize with a fixed tree width, status bar height and view top, and roundToInt16 checks
 * the rounding helper directly.
 */
#include <QTest>

#include "reader/layout.h"

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void resize_data()
    {
        QTest::addColumn<float>("windowWidth");
        QTest::addColumn<float>("windowHeight");
        QTest::addColumn<float>("width"); // -1: keeps its width
        QTest::addColumn<int>("height");  // -1: keeps its height
        // Tree 3495 wide, status bar 495 high, view top 480.
        QTest::newRow("designed") << 11280.f << 8415.f << 7485.f << 6590;
        // The rows follow width = windowWidth − 3795 and height = windowHeight − 1825: 11280 gives
        // 7485, 3797 gives 2, while a result of 1 or less leaves that side unset.
        QTest::newRow("W exactly 1 keeps the width") << 3796.f << 8415.f << -1.f << 6590;
        QTest::newRow("W just over 1") << 3797.f << 8415.f << 2.f << 6590;
        QTest::newRow("narrow but tall") << 2000.f << 9000.f << -1.f << 7175;
        // 8279.5 − 1825 = 6454.5 rounds half to even, giving 6454.
        QTest::newRow("H 6454.5 rounds to even") << 11280.f << 8279.5f << 7485.f << 6454;
        QTest::newRow("H 6455.5 rounds to even") << 11280.f << 8280.5f << 7485.f << 6456;
        QTest::newRow("minimised") << 2400.f << 450.f << -1.f << -1;
        QTest::newRow("H 1 keeps the height") << 11280.f << 1826.f << 7485.f << -1;
        // 40000 − 1825 overflows int16, so no height; 34592 gives exactly 32767.
        QTest::newRow("H out of 16-bit range") << 11280.f << 40000.f << 7485.f << -1;
        QTest::newRow("H 32767 still fits") << 11280.f << 34592.f << 7485.f << 32767;
    }

    void resize()
    {
        QFETCH(float, windowWidth);
        QFETCH(float, windowHeight);
        QFETCH(float, width);
        QFETCH(int, height);
        const ResizeResult result = ComputeResize(windowWidth, windowHeight, 3495.f, 495.f, 480.f);
        // A -1 row expects no value at all, not a value of -1.
        QCOMPARE(result.ieWidth.has_value(), width >= 0);
        if (width >= 0) {
            QCOMPARE(*result.ieWidth, width);
        }
        QCOMPARE(result.ieHeight.has_value(), height >= 0);
        if (height >= 0) {
            QCOMPARE(int(*result.ieHeight), height);
        }
    }

    void roundToInt16()
    {
        // Halves go to the even neighbour, and anything outside the int16 range gives no value.
        QCOMPARE(RoundToInt16(0.5f).value(), int16_t(0));
        QCOMPARE(RoundToInt16(1.5f).value(), int16_t(2));
        QCOMPARE(RoundToInt16(-2.5f).value(), int16_t(-2));
        QCOMPARE(RoundToInt16(-32768.4f).value(), int16_t(-32768));
        QVERIFY(!RoundToInt16(32767.5f).has_value());
        QVERIFY(!RoundToInt16(-32769.f).has_value());
    }
};

QTEST_GUILESS_MAIN(TestLayout)
#include "test_layout.moc"
