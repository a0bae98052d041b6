/*
 * Exercises the reader window's commands through menus, toolbar, keys and side windows. Each test
 * builds a FakePlatform and a Reader. ClickButton and Toolbar1Key reach toolbar buttons through
 * object names made of "Toolbar1_" and a key. The checks cover the designed menus and buttons,
 * print and preview requests, and the feedback question with its browser failure. They cover side
 * windows that stay one instance while open and are destroyed when closed, shortcuts scoped to the
 * reader window, keyboard navigation, the shortcut list, and the program ending when the window
 * closes.
 */
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include <QLineEdit>
#include <QPushButton>

#include "bookmarks/ui/frm_book_marks.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "search/ui/frm_search.h"
#include "tests/support/fake_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/reader_fixture.h"

namespace {

// Clicks the toolbar button of a key; false when the toolbar has no such button.
bool ClickButton(const Reader& reader, const char* key)
{
    // findChild matches the object name exactly, so keys are case-sensitive, as the "Print" check
    // below shows.
    auto* button =
        reader.window->Toolbar1()->findChild<QToolButton*>(QStringLiteral("Toolbar1_") + QString::fromLatin1(key));
    if (button == nullptr) {
        return false;
    }
    button->click();
    return true;
}

// The key of the toolbar button that shows the action.
QString Toolbar1Key(const Reader& reader, QAction* action)
{
    const QString name = reader.window->Toolbar1()->widgetForAction(action)->objectName();
    // Strips the "Toolbar1_" prefix by its length, giving "print" from "Toolbar1_print".
    return name.mid(QStringLiteral("Toolbar1_").size());
}

} // namespace

class TestFrmMainCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menusAsDesigned()
    {
        FakePlatform platform;
        Reader reader;
        QStringList menus;
        // Each menu is flattened into one string: its caption, a colon, then name=caption=shortcut
        // per item, with "-" for a separator. One compare then pins order, captions and keys.
        for (QAction* menu : reader.window->menuBar()->actions()) {
            QStringList items;
            for (QAction* item : menu->menu()->actions()) {
                items << item->objectName() + QLatin1Char('=') +
                             (item->isSeparator() ? QStringLiteral("-") : item->text()) + QLatin1Char('=') +
                             item->shortcut().toString();
            }
            menus << menu->text() + QLatin1Char(':') + items.join(QLatin1Char(','));
        }
        QCOMPARE(menus,
                 QStringList(
                     {QStringLiteral("&File:mPrint=&Print=Ctrl+P,mPrintPreview=Print Pre&view=Ctrl+Shift+P,mnuSep=-=,"
                                     "mExit=E&xit="),
                      QStringLiteral("&View:mZoomIn=Zoom &In=Ctrl++,mZoomOut=Zoom &Out=Ctrl+-,"
                                     "mZoomReset=&Actual Size=Ctrl+0,mTextView=&Text "
                                     "View=Ctrl+Shift+T,mViewSep1=-=,mFind=&Find in Page...=Ctrl+F,"
                                     "mViewSep2=-=,mTheme=T&heme=,mViewSep5=-=,mBack=&Back=Alt+Left,mForward=For&ward="
                                     "Alt+Right,mViewSep3=-=,"
                                     "mNextSection=&Next Section=Ctrl+PgDown,"
                                     "mPreviousSection=&Previous Section=Ctrl+PgUp,mViewSep4=-=,"
                                     "mContinueReading=&Continue Reading=Ctrl+R,mReadAloud=&Read Aloud=Ctrl+Shift+U"),
                      QStringLiteral("&Tools:mSearch=&Search=F3,mSep=-=,mBookmark=&Bookmark=Ctrl+B"),
                      QStringLiteral("&Help:mKeyboardShortcuts=&Keyboard Shortcuts=,mHelpSep=-=,mAbout=&About Vivode "
                                     "Raruvazudu=Ctrl+Q,mFeedback=&Feedback=")}));
        QStringList buttons;
        for (QAction* button : reader.window->Toolbar1()->actions()) {
            // Trailing spaces in the icon texts are part of the design and are compared as well.
            buttons << Toolbar1Key(reader, button) + QLatin1Char('|') + button->iconText() + QLatin1Char('|') +
                           button->toolTip() + QLatin1Char('|') + button->statusTip();
            // Every toolbar button must carry an icon.
            QVERIFY(!button->icon().isNull());
        }
        QCOMPARE(buttons,
                 QStringList(
                     {QStringLiteral("print|Print    |Prints Current Chapter (Voravi)|Prints Current Chapter(Voravi)"),
                      QStringLiteral("search|Search   |Search|Search"),
                      QStringLiteral("bookmark|Bookmark|Bookmark|Bookmark"),
                      QStringLiteral("about|About   |About Vivode Raruvazudu|About Vivode Raruvazudu"),
                      QStringLiteral("feedback|Feedback|Send us your feedback|Send us your feedback")}));
        // One action per command: the button is the menu item's own action, and the button shows its caption.
        QCOMPARE(reader.window->Toolbar1()->actions().front(), reader.action("mPrint"));
        auto* printButton = reader.window->Toolbar1()->findChild<QToolButton*>(QStringLiteral("Toolbar1_print"));
        QVERIFY(printButton);
        QCOMPARE(printButton->text(), QStringLiteral("Print    "));
    }

    void printFromMenuAndToolbar()
    {
        FakePlatform platform;
        Reader reader;
        const std::string data = platform.dataFolder();
        // Nothing chosen yet (at start): the section shown prints.
        reader.action("mPrint")->trigger();
        // At start nothing is chosen; the print request is the shown section-0 URL plus
        // "&print=1".
        QCOMPARE(reader.view->printed.back(), data + "VivodeRaruvazudu.htm?section=0&print=1");

        // The tree follows the page shown, so the section on screen prints (a bookmark, a result link).
        reader.window->tvContents_NodeClick(reader.node(6));
        // The node click chose section 5, but the link then showed section 8, and section 8 is
        // what prints.
        reader.view->FollowLink(data + "VivodeRaruvazudu.htm?section=8");
        QVERIFY(ClickButton(reader, "print"));
        QCOMPARE(reader.view->printed.back(), data + "VivodeRaruvazudu.htm?section=8&print=1");

        QVERIFY(!ClickButton(reader, "Print")); // keys are exact: no such button
        QCOMPARE(reader.view->printed.size(), std::size_t(2));

        // Setting location directly changes the view's URL without a navigation. Print then adds
        // "?print=1", since this URL has no query.
        reader.view->location = "file://" + data + "Search.htm";
        reader.action("mPrint")->trigger();
        QCOMPARE(reader.view->printed.back(), data + "Search.htm?print=1");

        // Preview asks the page the same way; printing never shows another page.
        reader.action("mPrintPreview")->trigger();
        // Preview adds "+preview" to the same print value.
        QCOMPARE(reader.view->printed.back(), data + "Search.htm?print=1+preview");
        // Two navigations remain, the start and the node click, and the shown section stays 8
        // after the location change.
        QCOMPARE(reader.view->navigations.size(), std::size_t(2));
        QCOMPARE(reader.window->Shown().section, std::optional<int>(8));
    }

    void feedbackAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opens");
        QTest::newRow("No") << int(MessageAnswer::No) << false;
        QTest::newRow("Cancel") << int(MessageAnswer::Cancel) << false;
        QTest::newRow("Yes") << int(MessageAnswer::Yes) << true;
    }

    void feedbackAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, opens);
        FakePlatform platform;
        Reader reader;
        // The single question consumes the queued answer; only Yes goes on to open the feedback
        // page.
        platform.messages.answers.push_back(MessageAnswer(answer));
        QVERIFY(ClickButton(reader, "feedback"));
        QCOMPARE(platform.messages.shown.size(), std::size_t(1));
        const ShownMessage& asked = platform.messages.shown.front();
        QCOMPARE(asked.title, std::string("Send us your feedback !!"));
        QCOMPARE(asked.text, std::string("We value your feedback and would like to hear from you about this "
                                         "software.\r\nAre you connected to the internet in order to proceed?"));
        QCOMPARE(asked.icon, MessageIcon::None);
        QCOMPARE(asked.buttons, MessageButtons::YesNoCancel);
        QCOMPARE(reader.view->opened.size(), std::size_t(opens ? 1 : 0));
        if (opens) {
            QCOMPARE(reader.view->opened.front(),
                     std::string("http://feedback.vivode.example/VivodeRaruvazudu/Feedback.aspx?version=1.0"));
        }
        QCOMPARE(reader.view->navigations.size(), std::size_t(1)); // the view keeps its page
    }

    void feedbackWithoutBrowserSaysSo()
    {
        FakePlatform platform;
        Reader reader;
        // With the browser failing, Yes leads to a second, critical box that names the page it
        // tried to open.
        reader.view->browserOpens = false;
        platform.messages.answers.push_back(MessageAnswer::Yes);
        reader.action("mFeedback")->trigger();
        QCOMPARE(platform.messages.shown.size(), std::size_t(2));
        QCOMPARE(platform.messages.shown.back().icon, MessageIcon::Critical);
        QVERIFY(QString::fromStdString(platform.messages.shown.back().text).contains(QStringLiteral("Feedback.aspx")));
    }

    void commandTwiceLeavesOneWindow()
    {
        FakePlatform platform;
        Reader reader;
        reader.window->show();
        reader.action("mSearch")->trigger();
        QPointer<frmSearch> first = qobject_cast<frmSearch*>(reader.window->SearchWindow());
        QVERIFY(first && first->isVisible());
        // The search window is a child of the reader window.
        QCOMPARE(first->parentWidget(), static_cast<QWidget*>(reader.window.get()));
        first->txtSearch()->setText(QStringLiteral("kept"));
        // The toolbar button for the same command keeps the existing window instead of making a
        // new one, so the typed text survives.
        QVERIFY(ClickButton(reader, "search"));
        QCOMPARE(reader.window->SearchWindow(), first.data());
        QCOMPARE(first->txtSearch()->text(), QStringLiteral("kept")); // not loaded again

        // Closing unloads it; the next command loads it afresh.
        first->close();
        // Closing destroys the window; the QPointer becomes null once deletion has run, which QTRY
        // waits for.
        QTRY_VERIFY(first.isNull());
        reader.action("mSearch")->trigger();
        auto* second = qobject_cast<frmSearch*>(reader.window->SearchWindow());
        QVERIFY(second);
        QVERIFY(second->txtSearch()->text().isEmpty());
    }

    // A bookmark opened while another chapter is chosen: the next Add records the section on screen, with its
    // own title, and the tree and the title panel follow it there.
    void addAfterGoToRecordsThePageShown()
    {
        FakePlatform platform{FakePlatform::Data::Empty};
        Reader reader;
        reader.window->show();
        ContentsTree* tree = reader.window->tvContents();
        // Node 14 is both made current and clicked, so it is the chapter chosen before the
        // bookmark is opened.
        tree->setCurrentItem(tree->NodeOfIndex(14));
        reader.window->tvContents_NodeClick(tree->NodeOfIndex(14));
        const QString chosenTitle = tree->NodeOfIndex(14)->text(0);
        const QString shownTitle = tree->NodeOfIndex(8)->text(0);

        // A bookmark of another chapter, the first row of the list.
        WriteBytes(platform.dataFolder() + "bookmarks.grd",
                   "2,4\r\n1\r\n\"1/12/2026 10:30\",\"" + shownTitle.toStdString() +
                       "\",\"\",\"7;300\",\"\"\r\n2\r\n\"\",\"\",\"\",\"\",\"\"\r\n");
        reader.action("mBookmark")->trigger();
        QPointer<frmBookMarks> bookmarks = qobject_cast<frmBookMarks*>(reader.window->BookmarkWindow());
        QVERIFY(bookmarks);
        QTest::mouseClick(bookmarks->cmdGo2Bookmark(), Qt::LeftButton);
        QTRY_VERIFY(bookmarks.isNull());
        // Go navigates to section 7 with the scroll value passed as bookmark=300, then closes the
        // bookmark window.
        QCOMPARE(reader.view->navigations.back(),
                 platform.dataFolder() + "VivodeRaruvazudu.htm?section=7&bookmark=300");

        // The view reports scroll 300, which Add stores after the section.
        reader.view->scrollTop = 300;
        reader.action("mBookmark")->trigger();
        bookmarks = qobject_cast<frmBookMarks*>(reader.window->BookmarkWindow());
        QVERIFY(bookmarks);
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        QVERIFY(platform.messages.shown.empty());
        // The bookmark at position 1 gets section 7 and node 8's title, the page shown, not node
        // 14, which was chosen earlier.
        QCOMPARE(QString::fromStdString(bookmarks->Bookmarks()[1].title), shownTitle);
        QCOMPARE(bookmarks->Bookmarks()[1].location, std::string("7;300"));
        QCOMPARE(tree->SelectedItem(), tree->NodeOfIndex(8));
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), shownTitle);
        QVERIFY(shownTitle != chosenTitle);
    }

    // The menus' keys belong to the reader window: typed in the search or bookmark window they do nothing.
    void shortcutsWorkInTheReaderWindowOnly()
    {
        FakePlatform platform;
        Reader reader;
        reader.window->show();
        QVERIFY(QTest::qWaitForWindowActive(reader.window.get()));
        // Ctrl+B in the reader window opens the bookmark window, which then becomes active.
        QTest::keyClick(reader.window.get(), Qt::Key_B, Qt::ControlModifier);
        QPointer<QWidget> bookmarks = reader.window->BookmarkWindow();
        QVERIFY(bookmarks && bookmarks->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(bookmarks));
        const std::size_t navigated = reader.view->navigations.size();
        // Ctrl+P and F3 typed into the bookmark window must neither print, navigate nor open
        // search.
        QTest::keyClick(bookmarks->focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(bookmarks->focusWidget(), Qt::Key_F3);
        QCOMPARE(reader.view->navigations.size(), navigated);
        QVERIFY(reader.view->printed.empty());
        QVERIFY(!reader.window->SearchWindow());
        bookmarks->close();
        QTRY_VERIFY(bookmarks.isNull());

        reader.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(reader.window.get()));
        QTest::keyClick(reader.window.get(), Qt::Key_F3);
        QPointer<QWidget> search = reader.window->SearchWindow();
        QVERIFY(search);
        QVERIFY(QTest::qWaitForWindowActive(search));
        // Likewise, Ctrl+B and Ctrl+Q in the search window open neither bookmarks nor About.
        QTest::keyClick(search->focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QTest::keyClick(search->focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!reader.window->BookmarkWindow());
        QVERIFY(!reader.window->AboutWindow());
    }

    // The keyboard through the windows: Esc closes a side window as its close box does, Return on a contents
    // node reads it with the focus in the page, Ctrl+Page Down and Up step through the contents' order, and
    // the zoom shows in the message panel while it is not 100 %.
    void keyboardThroughTheWindows()
    {
        FakePlatform platform;
        Reader reader;
        frmMain* window = reader.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const std::string book = platform.dataFolder() + "VivodeRaruvazudu.htm?section=";

        // Both side windows, opened by F3 and by Ctrl+B, must close on Esc.
        for (int key : {int(Qt::Key_F3), int(Qt::Key_B)}) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QTest::keyClick(window, Qt::Key(key), key == Qt::Key_B ? Qt::ControlModifier : Qt::NoModifier);
            QPointer<QWidget> side = key == Qt::Key_B ? window->BookmarkWindow() : window->SearchWindow();
            QVERIFY(side && side->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(side));
            QTest::keyClick(side->focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(side.isNull()); // closed and unloaded, as by its close box
        }

        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        ContentsTree* tree = window->tvContents();
        tree->setFocus();
        tree->expandAll();
        // Return reads node 3, section 2, because setCurrentItem alone read nothing, and the focus
        // moves into the view.
        tree->setCurrentItem(reader.node(3)); // moved there by the program: nothing is read yet
        const std::size_t before = reader.view->navigations.size();
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(reader.view->navigations.size(), before + 1);
        QCOMPARE(reader.view->navigations.back(), book + "2");
        QTRY_VERIFY(reader.view->hasFocus());
        tree->setFocus();
        // Keypad Enter on the node already shown only moves the focus.
        QTest::keyClick(tree, Qt::Key_Enter, Qt::KeypadModifier); // shown already: only the focus moves
        QCOMPARE(reader.view->navigations.size(), before + 1);
        QTRY_VERIFY(reader.view->hasFocus());

        // The results page, and a result link followed from it, keep the keyboard in the page.
        tree->setFocus();
        window->ShowResults(std::string("river"));
        QTRY_VERIFY(reader.view->hasFocus());
        tree->setFocus();
        reader.view->FollowLink(platform.dataFolder() + "VivodeRaruvazudu.htm?section=2");
        QTRY_VERIFY(reader.view->hasFocus());

        struct Step {
            Qt::Key key;
            const char* section;
        };
        // Starting from section 2, Ctrl+PgDown and Ctrl+PgUp step to 3, then 4, then back to 3,
        // whose title is node 4's.
        for (const Step step : {Step{Qt::Key_PageDown, "3"}, Step{Qt::Key_PageDown, "4"}, Step{Qt::Key_PageUp, "3"}}) {
            QTest::keyClick(window, step.key, Qt::ControlModifier);
            QCOMPARE(reader.view->navigations.back(), book + step.section);
        }
        QCOMPARE(window->StatusBar1()->PanelText(3), reader.node(4)->text(0));
        // Three steps back from section 3 reach section 0, the opening; a fourth step does
        // nothing.
        reader.action("mPreviousSection")->trigger();
        reader.action("mPreviousSection")->trigger();
        reader.action("mPreviousSection")->trigger();
        QCOMPARE(reader.view->navigations.back(), book + "0");
        const std::size_t atStart = reader.view->navigations.size();
        reader.action("mPreviousSection")->trigger(); // before the opening there is nothing
        QCOMPARE(reader.view->navigations.size(), atStart);

        QCOMPARE(window->StatusBar1()->MessageText(), QString());
        // Ctrl++ raises the zoom to 110 % and shows it in the message panel only; Ctrl+0 returns
        // to 100 % and clears the message.
        QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(window->StatusBar1()->MessageText(), QStringLiteral("Zoom 110 %"));
        QCOMPARE(window->StatusBar1()->PanelText(3), QStringLiteral("The Vivode Raruvazudu")); // untouched
        QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(window->StatusBar1()->MessageText(), QString());
    }

    // Help > Keyboard Shortcuts lists every key of every command, and the keys of the bars and side windows.
    void shortcutListHoldsEveryKey()
    {
        FakePlatform platform;
        Reader reader;
        reader.window->show();
        reader.action("mKeyboardShortcuts")->trigger();
        QPointer<QWidget> list = reader.window->ShortcutsWindow();
        QVERIFY(list && list->isVisible());
        auto* keys = list->findChild<QTreeWidget*>(QStringLiteral("lstKeys"));
        QVERIFY(keys);
        QStringList rows;
        // Only child rows are kept, each as group|caption|keys, with the group taken from the
        // parent row.
        for (QTreeWidgetItemIterator it(keys); *it; ++it) {
            if ((*it)->parent() != nullptr) {
                rows << (*it)->parent()->text(0) + QLatin1Char('|') + (*it)->text(0) + QLatin1Char('|') +
                            (*it)->text(1);
            }
        }
        int commandKeys = 0;
        for (QAction* menu : reader.window->menuBar()->actions()) {
            for (QAction* item : menu->menu()->actions()) {
                for (const QKeySequence& key : item->shortcuts()) {
                    ++commandKeys;
                    // The caption loses its & marks and any "...", so "&Find in Page..." is looked
                    // up as "Find in Page".
                    const QString caption = item->text().remove(QLatin1Char('&')).remove(QStringLiteral("..."));
                    const QString wanted = QStringLiteral("Reader window|") + caption + QLatin1Char('|');
                    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
                        // A row may list several keys separated by ", ", and the key must be one
                        // of them.
                        return row.startsWith(wanted) &&
                               row.mid(wanted.size()).split(QStringLiteral(", ")).contains(key.toString());
                    });
                    QVERIFY2(listed, qPrintable(wanted + key.toString()));
                }
            }
        }
        // The menus checked elsewhere carry a shortcut on sixteen items, so this lower bound shows
        // the loop really checked keys.
        QVERIFY(commandKeys >= 15);
        QVERIFY(rows.contains(QStringLiteral("Bookmark window|Undo the last delete|Ctrl+Z")));
        QVERIFY(rows.contains(QStringLiteral("Search window|Close the window|Esc")));
        // Esc closes the list, which is then destroyed.
        QTest::keyClick(keys, Qt::Key_Escape);
        QTRY_VERIFY(list.isNull());
    }

    void closeBoxEndsTheProgram()
    {
        FakePlatform platform;
        Reader reader;
        reader.window->show();
        reader.action("mAbout")->trigger();
        QPointer<QWidget> about = reader.window->AboutWindow();
        QVERIFY(about && about->isVisible());
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        // The close is posted with a zero timer so that it runs inside QApplication::exec, which
        // must then return 0.
        QTimer::singleShot(0, reader.window.get(), [&] { reader.window->close(); });
        // The program's loop ends: exec returns.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!reader.window->isVisible());
        QVERIFY(about.isNull() || !about->isVisible());
        // aboutToQuit fires exactly once, and the About window ends hidden or destroyed.
        QCOMPARE(quitting.count(), 1);
    }
};

QTEST_MAIN(TestFrmMainCommands)
#include "test_frm_main_commands.moc"
