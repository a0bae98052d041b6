/*
 * Checks that the reader window and the bookmark window open whole within the primary screen's
 * available area, whatever geometry the settings file holds. Each test writes a stored geometry or
 * size into settings, builds and shows the window, then checks its frame with FitsAScreen. Rows
 * marked kept must come back exactly as stored. For the others, the reader window is centred and
 * its new geometry written back so a fresh widget restores one that fits. The bookmark window
 * instead takes its minimum size, and that size is what settings then hold.
 */
#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include "bookmarks/ui/frm_book_marks.h"
#include "core/ui/reader_settings.h"
#include "core/window_fit.h"
#include "tests/support/fake_platform.h"
#include "tests/support/fake_reader_link.h"
#include "tests/support/reader_fixture.h"

namespace {

// A window's geometry as QWidget::saveGeometry writes it (format 3.0), with any rectangle, even one no
// window could have: as a damaged or foreign settings file holds it.
QByteArray StoredGeometry(const QRect& rect)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Fixing the stream version keeps the byte layout the same whatever Qt version runs the test.
    stream.setVersion(QDataStream::Qt_4_0);
    // The same rectangle goes into every rectangle slot of the record, so whichever slot is read
    // back, the test's rectangle is what the window gets.
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << rect << rect << qint32(0) << quint8(0) << quint8(0)
           << qint32(QGuiApplication::primaryScreen()->geometry().width()) << rect;
    return bytes;
}

// The primary screen's area less what the platform reserves, such as panels and docks.
QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

bool Fits(const QRect& frame)
{
    // The frame includes title bar and borders, so a window fits only if its decorations do too;
    // the list holds the available area as the one screen.
    return FitsAScreen({frame.left(), frame.top(), frame.width(), frame.height()},
                       {{Available().left(), Available().top(), Available().width(), Available().height()}});
}

} // namespace

// Kept sizes and places from the settings file: the windows open whole on the screen whatever the file holds.
class TestWindowGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readerWindowFits_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<bool>("kept");
        const QRect screen = Available();
        QTest::newRow("huge") << QRect(0, 0, 100000, 100000) << false;
        QTest::newRow("negative size") << QRect(10, 10, -500, -300) << false;
        QTest::newRow("larger than the screen") << QRect(0, 0, 4000, 3000) << false;
        // Starts 200 px past the right edge: wholly off the screen.
        QTest::newRow("off the screen") << QRect(screen.right() + 200, 40, 400, 300) << false;
        // Starts 100 px before the right edge with width 400, so 300 px lie beyond it.
        QTest::newRow("half off the screen") << QRect(screen.right() - 100, 40, 400, 300) << false;
        QTest::newRow("fits") << QRect(screen.left() + 30, screen.top() + 40, 500, 400) << true;
    }

    void readerWindowFits()
    {
        QFETCH(QRect, stored);
        QFETCH(bool, kept);
        FakePlatform platform;
        // Written before the Reader exists, so whatever the window reads from settings is the
        // test's geometry.
        ReaderSettings().SetReaderGeometry(StoredGeometry(stored));
        Reader reader;
        reader.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        QVERIFY(reader.window->isVisible());
        // Retried until timeout, as the frame can still move after the window is first exposed.
        QTRY_VERIFY(Fits(reader.window->frameGeometry()));
        if (kept) {
            // Compares the client geometry, the rectangle StoredGeometry put in every slot.
            QCOMPARE(reader.window->geometry(), stored);
        } else {
            // Centred, and written back: the next start finds a geometry that fits.
            QVERIFY(qAbs(reader.window->frameGeometry().center().x() - Available().center().x()) <= 2);
            // Retried, as the write-back may come after the window is shown.
            QTRY_VERIFY(ReaderSettings().ReaderGeometry() != StoredGeometry(stored));
            QWidget next;
            // restoreGeometry must accept the written bytes and give a geometry that fits.
            QVERIFY(next.restoreGeometry(ReaderSettings().ReaderGeometry()));
            QVERIFY(Fits(next.geometry()));
        }
    }

    void bookmarkWindowFits_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("huge") << QStringLiteral("100000x100000") << false;
        QTest::newRow("the whole screen, with no room for the frame")
            << QStringLiteral("%1x%2").arg(Available().width()).arg(Available().height()) << false;
        QTest::newRow("larger than the screen") << QStringLiteral("4000x3000") << false;
        QTest::newRow("negative") << QStringLiteral("-640x-300") << false;
        QTest::newRow("fits") << QStringLiteral("700x400") << true;
    }

    void bookmarkWindowFits()
    {
        QFETCH(QString, stored);
        QFETCH(bool, kept);
        FakePlatform platform;
        // The size is stored as "WxH" text under the key SettingKey gives for the bookmark window.
        QSettings().setValue(QString::fromUtf8(SettingKey(Setting::BookmarkWindowSize).data()), stored);
        FakeReaderLink reader;
        QWidget owner;
        owner.resize(600, 400);
        owner.show();
        auto* window = new frmBookMarks(reader, &owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Read before showing: the size expected whenever the stored one is refused.
        const QSize designed = window->minimumSize();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(Fits(window->frameGeometry()));
        if (kept) {
            QCOMPARE(window->size(), QSize(700, 400));
        } else {
            QCOMPARE(window->size(), designed);
            const std::optional<QSize> written = ReaderSettings().WindowSizeOf(Setting::BookmarkWindowSize);
            QVERIFY(written.has_value());
            // The refused size is replaced in settings by the designed one.
            QCOMPARE(*written, designed);
        }
        window->close();
    }
};

QTEST_MAIN(TestWindowGeometry)
#include "test_window_geometry.moc"
