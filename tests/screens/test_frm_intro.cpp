/*
 * Drives the frmIntro splash both by hand and on its own timer. The constructor calls the loader
 * once for the reader window, and each Timer1_Timer tick adds one bar. The tick after the bar
 * reaches 77 shows the reader, hides and stops the splash, and destroys it. A counting widget
 * takes the reader's place, so a second show would be caught.
 */
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "screens/frm_intro.h"
#include "tests/support/fake_platform.h"

namespace {

// Stands in for the reader window and counts how often it is shown.
class ShowCounter final : public QWidget {
public:
    int shows = 0;

protected:
    void showEvent(QShowEvent*) override { ++shows; }
};

} // namespace

class TestFrmIntro : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barGrowsThenReaderShownOnce()
    {
        FakePlatform platform;
        ShowCounter reader;
        int loads = 0;
        // The loader counts its calls; the check just after construction shows it runs once,
        // inside the constructor, and never again.
        QPointer<frmIntro> splash = new frmIntro(nullptr, [&] {
            ++loads;
            return static_cast<QWidget*>(&reader);
        });
        // With the timer stopped, the explicit Timer1_Timer calls are the only ticks, so the bar
        // length is known at each step.
        splash->Timer1()->stop(); // the test is the clock
        QCOMPARE(loads, 1);
        QCOMPARE(platform.yielder.count, 2);
        QCOMPARE(splash->Timer1()->interval(), 10);
        auto* version = splash->findChild<QLabel*>(QStringLiteral("lblVersion"));
        auto* bar = splash->findChild<QLabel*>(QStringLiteral("lblBar"));
        QCOMPARE(version->text(), QStringLiteral("1.0.8 (Beta)"));
        QVERIFY(version->fontMetrics().horizontalAdvance(version->text()) < version->contentsRect().width());
        QVERIFY(splash->rect().contains(version->geometry()));
        QCOMPARE(bar->text(), QStringLiteral("|||||||"));

        splash->show();
        // Starting from 7 bars, tick n leaves 7 + n, so tick 70 gives 77 with the reader still
        // unseen.
        for (int tick = 1; tick <= 70; ++tick) {
            splash->Timer1_Timer();
            QCOMPARE(bar->text().size(), 7 + tick);
            QCOMPARE(reader.shows, 0);
        }
        QCOMPARE(bar->text(), QString(77, QLatin1Char('|')));
        QVERIFY(!reader.isVisible());

        splash->Timer1_Timer(); // tick 71
        QCOMPARE(reader.shows, 1);
        QCOMPARE(bar->text().size(), 77);
        QVERIFY(!splash->isVisible());
        QVERIFY(!splash->Timer1()->isActive());
        QTRY_VERIFY(splash.isNull()); // unloaded
        QCOMPARE(loads, 1);
        QCOMPARE(reader.shows, 1);
    }

    void runsByItselfOnTheTimer()
    {
        FakePlatform platform;
        // With processEvents set, yields let events run, so the real timer ticks on its own.
        platform.yielder.processEvents = true;
        ShowCounter reader;
        QPointer<frmIntro> splash = new frmIntro(nullptr, [&] { return static_cast<QWidget*>(&reader); });
        splash->show();
        QTRY_COMPARE_WITH_TIMEOUT(reader.shows, 1, 10000);
        QTRY_VERIFY(splash.isNull());
        QCOMPARE(reader.shows, 1);
    }

    void clicksAndKeysDoNothing()
    {
        FakePlatform platform;
        ShowCounter reader;
        QPointer<frmIntro> splash = new frmIntro(nullptr, [&] { return static_cast<QWidget*>(&reader); });
        splash->Timer1()->stop();
        splash->show();
        QTest::mouseClick(splash, Qt::LeftButton);
        QTest::keyClick(splash, Qt::Key_Escape);
        QTest::keyClick(splash, Qt::Key_Return);
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QCOMPARE(reader.shows, 0);
        // Nothing closed the splash, so the test deletes it itself.
        delete splash;
    }
};

QTEST_MAIN(TestFrmIntro)
#include "test_frm_intro.moc"
