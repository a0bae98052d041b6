#include <QTest>

#include "core/platform.h"
#include "screens/splash_steps.h"

class TestSplashSteps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ticks()
    {
        QCOMPARE(NextSplashTick(0), SplashTick::Grow);
        QCOMPARE(NextSplashTick(69), SplashTick::Grow);
        QCOMPARE(NextSplashTick(70), SplashTick::ShowReader);
        QCOMPARE(NextSplashTick(71), SplashTick::ShowReader);
    }

    void timerPeriodIsRaisedToTheMinimum()
    {
        QCOMPARE(EffectiveTimerInterval(1), 10);
        QCOMPARE(EffectiveTimerInterval(10), 10);
        QCOMPARE(EffectiveTimerInterval(25), 25);
    }
};

QTEST_GUILESS_MAIN(TestSplashSteps)
#include "test_splash_steps.moc"
