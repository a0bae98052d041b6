/*
 * Checks the window frmAbout builds over a parent widget: its title, the version label's text and
 * fit, a fixed 400 by 227 size, the tool-window flag, and that Escape closes it and destroys it.
 */
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "screens/frm_about.h"
#include "tests/support/fake_platform.h"

class TestFrmAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void window()
    {
        FakePlatform platform;
        QWidget owner;
        // QPointer turns null once the window is destroyed, which the last check waits for; owner
        // only parents it and outlives it.
        QPointer<frmAbout> about = new frmAbout(&owner);
        QCOMPARE(about->windowTitle(), QStringLiteral("  About The Vivode Raruvazudu"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Version 1.0.8 (Beta)"));
        QCOMPARE(about->size(), QSize(400, 227));
        // The whole text shows, inside the window.
        auto* version = about->findChild<QLabel*>(QStringLiteral("lblVersion"));
        QVERIFY(version->fontMetrics().horizontalAdvance(version->text()) < version->contentsRect().width());
        QVERIFY(about->rect().contains(version->geometry()));
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->windowFlags() & Qt::Tool);
        about->show();
        about->activateWindow();
        // The window must be active before the key is sent, or Escape would not reach it.
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_Escape);
        QTRY_VERIFY(about.isNull());
    }
};

QTEST_MAIN(TestFrmAbout)
#include "test_frm_about.moc"
