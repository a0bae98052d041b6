/*
 * Qt Test cases check the reader's windows for screen-reader and keyboard users. Every reachable
 * control must have an accessible name, and names must come without caption decoration or hidden
 * headers. Focus must draw a visible highlight frame, and every menu command must have an access
 * key. Each case builds frmMain with a fake document view under FakePlatform and opens the other
 * windows as its children, so they are destroyed with the reader at the end of the case.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "bookmarks/ui/bookmark_table.h"
#include "bookmarks/ui/frm_book_marks.h"
#include "core/ui/document_view_host.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "screens/frm_about.h"
#include "search/ui/frm_search.h"
#include "tests/support/fake_document_view.h"
#include "tests/support/fake_platform.h"

namespace {

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessible interface, or with a name made only of spaces, gives an empty
    // name and so counts as unnamed.
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// Every window and every control a user can reach by keyboard tells a screen reader what it is.
QStringList Unnamed(QWidget* window)
{
    QStringList unnamed;
    if (AccessibleName(window).isEmpty()) {
        unnamed << window->objectName();
    }
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Only controls a keyboard user can reach in this window are checked: visible, focusable,
        // enabled, and with this window as their own top-level. That way the windows parented to
        // the reader are checked on their own and not as its controls.
        if (control->isVisibleTo(window) && control->focusPolicy() != Qt::NoFocus && control->isEnabled() &&
            control->window() == window && AccessibleName(control).isEmpty()) {
            // Each entry is listed as objectName(ClassName), so a control without an object name
            // still shows its class.
            unnamed << control->objectName() + QLatin1Char('(') +
                           QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(')');
        }
    }
    return unnamed;
}

// How many pixels of the image have the colour.
int PixelsOf(const QImage& image, const QColor& colour)
{
    // Converting to RGB32 lets each scan line be read as QRgb values.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Alpha is masked off, so only red, green and blue are compared.
            count += (row[x] & 0xffffff) == (colour.rgb() & 0xffffff) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyWindowAndControlIsNamed()
    {
        FakePlatform platform;
        // The factory puts a FakeDocumentView in place of the document view.
        frmMain reader(nullptr, [](QWidget* parent) { return new FakeDocumentView(parent); });
        reader.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reader));
        auto* search = new frmSearch(reader, &reader);
        auto* bookmarks = new frmBookMarks(reader, &reader);
        auto* about = new frmAbout(&reader);
        for (QWidget* window : QList<QWidget*>{&reader, search, bookmarks, about}) {
            window->show();
            // Unnamed runs a second time only to build the failure message that lists the unnamed
            // controls.
            QVERIFY2(Unnamed(window).isEmpty(), qPrintable(Unnamed(window).join(QStringLiteral(", "))));
        }
        QVERIFY(!reader.tvContents()->accessibleDescription().isEmpty());
        // The contents tree and the document view also need a description, beyond a name.
        QVERIFY(!reader.ie()->accessibleDescription().isEmpty());
    }

    // Names as a screen reader speaks them: without the captions' decoration, and no header a user cannot see
    // (the tree's hidden one, the bookmark list's hidden location column).
    void namesWithoutDecorationAndNoHiddenHeaders()
    {
        FakePlatform platform;
        frmMain reader(nullptr, [](QWidget* parent) { return new FakeDocumentView(parent); });
        reader.show();
        auto* bookmarks = new frmBookMarks(reader, &reader);
        bookmarks->show();
        QCOMPARE(AccessibleName(bookmarks->txtComment()), QStringLiteral("Comment for this bookmark"));
        // The button Qt adds to the toolbar for a narrow window.
        auto* more = reader.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        QVERIFY(more);
        QCOMPARE(AccessibleName(more), QStringLiteral("More commands"));
        QCOMPARE(AccessibleName(bookmarks->cmdBookmarkAdd()), QStringLiteral("Add Bookmark"));
        QCOMPARE(AccessibleName(bookmarks->cmdDelBookmark()), QStringLiteral("Delete Bookmark"));
        QCOMPARE(AccessibleName(bookmarks->cmdGo2Bookmark()), QStringLiteral("Go to Bookmark"));
        // The caption itself keeps its ampersand and the two » signs, so the name compared above
        // shows that they are left out.
        QCOMPARE(bookmarks->cmdGo2Bookmark()->text(), QStringLiteral("&Go to Bookmark\u00BB\u00BB")); // as designed

        QStringList treeNames;
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(reader.tvContents());
        for (int k = 0; k < tree->childCount(); ++k) {
            treeNames << tree->child(k)->text(QAccessible::Name);
        }
        // No item of the tree may be named "1"; on failure every name is printed, joined by |.
        QVERIFY2(!treeNames.contains(QStringLiteral("1")), qPrintable(treeNames.join(QLatin1Char('|'))));
        // A title from the contents must be there, so the check above cannot pass on a tree with
        // no items.
        QVERIFY(treeNames.contains(QStringLiteral("The Vivode Raruvazudu")));

        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(bookmarks->GridBookmarks());
        QStringList headers;
        for (int k = 0; k < grid->childCount(); ++k) {
            // Only column headers are kept, in the grid's order, so the hidden location column
            // must not be among them.
            if (grid->child(k)->role() == QAccessible::ColumnHeader) {
                headers << grid->child(k)->text(QAccessible::Name).trimmed();
            }
        }
        QCOMPARE(headers, QStringList({QStringLiteral("#"), QStringLiteral("Dated [dd/mm/yy]"), QStringLiteral("Title"),
                                       QStringLiteral("Comments")}));
    }

    // Every window shows where the focus is: a control drawn with the focus has a frame of the highlight
    // colour that it lacks without it (the bookmark window's buttons and list above all).
    void focusIsSeenInEveryWindow()
    {
        FakePlatform platform;
        frmMain reader(nullptr, [](QWidget* parent) { return new FakeDocumentView(parent); });
        reader.show();
        auto* search = new frmSearch(reader, &reader);
        auto* bookmarks = new frmBookMarks(reader, &reader);
        const QList<QPair<QWidget*, QList<QWidget*>>> windows = {
            {&reader, {reader.tvContents()}},
            {search, {search->txtSearch(), search->cmdSearch(), search->chkPastResults()}},
            {bookmarks,
             {bookmarks->txtComment(), bookmarks->cmdBookmarkAdd(), bookmarks->GridBookmarks(),
              bookmarks->cmdDelBookmark(), bookmarks->cmdGo2Bookmark()}},
        };
        for (const auto& [window, controls] : windows) {
            window->show();
            // The window is made active first so that setFocus can give its controls the focus.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            for (QWidget* control : controls) {
                const QColor highlight = control->palette().color(QPalette::Active, QPalette::Highlight);
                control->setFocus(Qt::TabFocusReason);
                // QTRY_VERIFY retries while events run, since the focus may change through the
                // event loop.
                QTRY_VERIFY(control->hasFocus());
                const int focused = PixelsOf(control->grab().toImage(), highlight);
                control->clearFocus();
                QTRY_VERIFY(!control->hasFocus());
                // The grab without focus is the baseline, so highlight pixels that stay either
                // way, such as those of a selected row, cancel out of the difference.
                const int unfocused = PixelsOf(control->grab().toImage(), highlight);
                // At least a two-pixel line along the control's two long sides.
                QVERIFY2(
                    focused - unfocused >= 2 * control->width(),
                    qPrintable(control->objectName() + QStringLiteral(": %1 against %2").arg(focused).arg(unfocused)));
            }
        }
    }

    // Every command has a menu item with an access key, so the keyboard reaches all of them.
    void everyCommandIsInAMenuWithAnAccessKey()
    {
        FakePlatform platform;
        frmMain reader(nullptr, [](QWidget* parent) { return new FakeDocumentView(parent); });
        QStringList commands;
        // Each menu title needs an access key too.
        for (QAction* menu : reader.menuBar()->actions()) {
            QVERIFY(menu->text().contains(QLatin1Char('&')));
            for (QAction* item : menu->menu()->actions()) {
                if (!item->isSeparator()) {
                    QVERIFY2(item->text().contains(QLatin1Char('&')), qPrintable(item->text()));
                    // Separators are skipped, and each item is kept by its object name.
                    commands << item->objectName();
                }
            }
        }
        // The whole ordered list must match, so a command added, dropped or moved between menus
        // changes this expectation.
        QCOMPARE(commands, QStringList({QStringLiteral("mPrint"),
                                        QStringLiteral("mPrintPreview"),
                                        QStringLiteral("mExit"),
                                        QStringLiteral("mZoomIn"),
                                        QStringLiteral("mZoomOut"),
                                        QStringLiteral("mZoomReset"),
                                        QStringLiteral("mTextView"),
                                        QStringLiteral("mFind"),
                                        QStringLiteral("mTheme"),
                                        QStringLiteral("mBack"),
                                        QStringLiteral("mForward"),
                                        QStringLiteral("mNextSection"),
                                        QStringLiteral("mPreviousSection"),
                                        QStringLiteral("mContinueReading"),
                                        QStringLiteral("mReadAloud"),
                                        QStringLiteral("mSearch"),
                                        QStringLiteral("mBookmark"),
                                        QStringLiteral("mKeyboardShortcuts"),
                                        QStringLiteral("mAbout"),
                                        QStringLiteral("mFeedback")}));
    }
};

// Creates the application and runs each private slot as a test case.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
