/*
 * Checks that EffectiveTimerInterval raises a period of 1 to 10, keeps 10 as it is, and passes 25
 * through unchanged.
 */
#include <QTest>

#include "core/platform.h"

class TestSplashSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timerPeriodIsRaisedToTheMinimum()
    {
        QCOMPARE(EffectiveTimerInterval(1), 10);
        QCOMPARE(EffectiveTimerInterval(10), 10);
        QCOMPARE(EffectiveTimerInterval(25), 25);
    }
};

QTEST_GUILESS_MAIN(TestSplashSteps)
#include "test_splash_steps.moc"
