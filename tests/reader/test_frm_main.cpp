/*
 * Drives the main reader window through the Reader fixture. FakePlatform answers message boxes and
 * supplies the data folder, and a fake document view records navigations, reloads and prints. The
 * tests check that the tree selection, the title panel (panel 3), printing, bookmarks and the
 * saved reading place all follow the page actually shown, whichever way it was reached. They also
 * check the notice when the page's process ends and the tree built after the first navigation.
 * Further tests cover which mouse and keyboard actions choose a node, resize and splitter
 * geometry, and the focus order. Across these tests, tree node k shows section k − 1.
 */
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "bookmarks/bookmark_store.h"
#include "bookmarks/ui/frm_book_marks.h"
#include "core/ui/reader_settings.h"
#include "reader/navigation_policy.h"
#include "reader/ui/contents_splitter.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "tests/support/fake_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/reader_fixture.h"

class TestFrmMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The page's render process ended: the view is blank. The user is told, in a box and the message panel, and
    // may open the page again.
    void pageProcessEndIsToldAndOffersReopening_data()
    {
        QTest::addColumn<bool>("reopen");
        QTest::newRow("opened again") << true;
        QTest::newRow("left") << false;
    }

    void pageProcessEndIsToldAndOffersReopening()
    {
        QFETCH(bool, reopen);
        FakePlatform platform;
        // The queued answer is what the fake message box returns: Yes should reload the view once,
        // No should leave it as it is.
        platform.messages.answers.push_back(reopen ? MessageAnswer::Yes : MessageAnswer::No);
        Reader reader;
        // PageStoppedNotice builds the sentence from its two arguments. The test pins the text for
        // 2 and 11, then sends it as the view's signal.
        const std::string notice = PageStoppedNotice(2, 11);
        QCOMPARE(notice, std::string("The page stopped: its render process crashed (signal or exit code 11)."));
        Q_EMIT reader.view->pageProcessEnded(QString::fromStdString(notice));
        // QTRY_COMPARE spins the event loop until the box has been shown, so the test does not
        // rely on the signal being handled at once.
        QTRY_COMPARE(platform.messages.shown.size(), std::size_t{1});
        const ShownMessage& told = platform.messages.shown.front();
        // starts_with allows more text after the question.
        QVERIFY(told.text.starts_with(notice + "\r\nOpen it again?"));
        QCOMPARE(told.buttons, MessageButtons::YesNo);
        QCOMPARE(reader.view->reloads, reopen ? 1 : 0);
        // After a reload the message panel is empty again; when the user declines, the notice
        // stays in it.
        QCOMPARE(reader.window->StatusBar1()->MessageText().isEmpty(), reopen);
    }

    void loadBuildsTreeAfterFirstNavigation()
    {
        FakePlatform platform;
        Reader reader;
        const std::string urlParam = platform.dataFolder() + "VivodeRaruvazudu.htm?section=";
        // Loading navigates exactly once, to section 0. nodesAtFirstNavigation shows the tree was
        // still empty at that moment, so the tree is filled only after the first navigation.
        QCOMPARE(reader.view->navigations, std::vector<std::string>{urlParam + "0"});
        QCOMPARE(reader.nodesAtFirstNavigation, 0);
        QCOMPARE(reader.window->windowTitle(), QStringLiteral("The Vivode Raruvazudu, Vodiduva (Revised by Doduvi)"));
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), QStringLiteral("The Vivode Raruvazudu"));

        // The shipped title list: 14 chapters, none ending in the list's NUL bytes.
        QTreeWidgetItem* chapters = reader.node(5);
        QVERIFY(chapters);
        QCOMPARE(chapters->text(0), QStringLiteral("Chapters"));
        const int n = chapters->childCount();
        // The count comes from the shipped list, so only a plausible range is required.
        QVERIFY(n >= 12 && n <= 30);
        // A NUL in the last chapter's text would mean the list's trailing NUL bytes were not
        // trimmed.
        QVERIFY(!chapters->child(n - 1)->text(0).contains(QChar(0)));
        // With n chapters, About has index 7 + n and is the last node. For 14 chapters that is 21,
        // and node 22 does not exist.
        QCOMPARE(reader.node(7 + n)->text(0), QStringLiteral("About Vodiduva"));
        QVERIFY(!reader.node(8 + n));
        // The start page selects nothing, and the single root stays collapsed.
        QCOMPARE(reader.window->tvContents()->topLevelItemCount(), 1);
        QVERIFY(!reader.window->tvContents()->SelectedItem());
        QVERIFY(!reader.window->tvContents()->topLevelItem(0)->isExpanded());
    }

    void nodeClickShowsItsSection()
    {
        FakePlatform platform;
        Reader reader;
        QTreeWidgetItem* chapter = reader.node(6);
        reader.window->tvContents()->expandAll();
        reader.window->show();
        // The window must be exposed so that visualItemRect gives real coordinates for the click.
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        const QRect rect = reader.window->tvContents()->visualItemRect(chapter);
        QTest::mouseClick(reader.window->tvContents()->viewport(), Qt::LeftButton, {}, rect.center());
        // Node 6 shows section 5, its index minus one.
        QCOMPARE(reader.view->navigations.back(), platform.dataFolder() + "VivodeRaruvazudu.htm?section=5");
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), chapter->text(0));
        QCOMPARE(reader.window->tvContents()->SelectedItem(), chapter);

        // Clicking the node shown already navigates again.
        QTest::mouseClick(reader.window->tvContents()->viewport(), Qt::LeftButton, {}, rect.center());
        // Three navigations: the start page, then one for each click.
        QCOMPARE(reader.view->navigations.size(), std::size_t(3));
    }

    // Only a left click on a node chooses: a right-click selects nothing, a click on the empty part keeps
    // the selection, and a drag does not carry it to another node.
    void onlyALeftClickOnANodeChooses()
    {
        FakePlatform platform;
        Reader reader;
        ContentsTree* tree = reader.window->tvContents();
        tree->expandAll();
        reader.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        QWidget* viewport = tree->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, tree->visualItemRect(reader.node(6)).center());
        QCOMPARE(tree->SelectedItem(), reader.node(6));
        // The count is taken after the one choosing click, so the clicks that follow can be shown
        // to add none.
        const std::size_t navigated = reader.view->navigations.size();

        QTest::mouseClick(viewport, Qt::RightButton, {}, tree->visualItemRect(reader.node(3)).center());
        QTest::mouseClick(viewport, Qt::MiddleButton, {}, tree->visualItemRect(reader.node(4)).center());
        // This point is three pixels above the viewport's bottom edge; the QVERIFY makes sure no
        // row lies there after expandAll.
        const QPoint empty(viewport->width() / 2, viewport->height() - 3);
        QVERIFY(!tree->itemAt(empty));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, empty);
        // Right and middle clicks on rows, and single and double left clicks on empty space, leave
        // both the selected and the current item on node 6.
        QCOMPARE(tree->SelectedItem(), reader.node(6));
        QCOMPARE(tree->currentItem(), reader.node(6));
        QCOMPARE(reader.view->navigations.size(), navigated);
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), reader.node(6)->text(0));

        QWidget* viewportWidget = viewport;
        // A drag: press on node 6, move with the left button held to node 8, release there.
        QTest::mousePress(viewportWidget, Qt::LeftButton, {}, tree->visualItemRect(reader.node(6)).center());
        const QPoint over = tree->visualItemRect(reader.node(8)).center();
        // The move event carries Qt::LeftButton as the held button, so the tree sees a drag rather
        // than a hover.
        QMouseEvent move(QEvent::MouseMove, over, viewport->mapToGlobal(over), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewportWidget, Qt::LeftButton, {}, over);
        QCOMPARE(tree->SelectedItem(), reader.node(6));
    }

    // Every way of reaching a page: the tree, the title panel, what Print prints, what Add stores and the place
    // kept for Continue Reading all name the page shown, and a Print in between changes none of them.
    void everythingFollowsThePageShown_data()
    {
        QTest::addColumn<QString>("way");
        // Each row is one way of reaching section 7.
        for (const char* way : {"tree", "result link", "go to", "back", "forward", "continue reading", "book link"}) {
            QTest::newRow(way) << QString::fromLatin1(way);
        }
    }
    void everythingFollowsThePageShown()
    {
        QFETCH(QString, way);
        FakePlatform platform;
        const std::string data = platform.dataFolder();
        const std::string book = data + "VivodeRaruvazudu.htm?section=";
        // A store holding one bookmark at location 7;300 (section, then scroll offset, the form
        // Add writes below) is written before the Reader starts. This lets the go to row open
        // section 7 from its first row.
        WriteBytes(data + "bookmarks.grd", FormatStore({{"6/12/2026 8:5", "old", "note", "7;300", std::nullopt}}));
        Reader reader;
        reader.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        // Introduction is chosen first, so a way that left the tree untouched would fail the
        // selection check below.
        reader.window->tvContents_NodeClick(reader.node(2)); // Introduction, chosen first
        QTreeWidgetItem* shownNode = reader.node(8);         // section 7

        if (way == QStringLiteral("tree")) {
            reader.window->tvContents_NodeClick(shownNode);
        } else if (way == QStringLiteral("result link")) {
            reader.window->ShowResults(std::string("river"));
            QVERIFY(!reader.window->tvContents()->SelectedItem()); // nothing is chosen on the results page
            // The fragment in the link does not keep the tree from choosing the section's node.
            reader.view->FollowLink(book + "7#c7p3");
        } else if (way == QStringLiteral("go to")) {
            reader.window->RunCommand(Command::Bookmark);
            auto* bookmarks = qobject_cast<frmBookMarks*>(reader.window->BookmarkWindow());
            QVERIFY(bookmarks);
            QTest::mouseClick(bookmarks->cmdGo2Bookmark(), Qt::LeftButton); // the first row is chosen
            QTRY_VERIFY(!reader.window->BookmarkWindow());
        } else if (way == QStringLiteral("back")) {
            reader.window->tvContents_NodeClick(shownNode);
            reader.window->tvContents_NodeClick(reader.node(3));
            // Shown so far: the start page, then sections 1, 7 and 2; Back returns to 7.
            reader.window->RunCommand(Command::Back);
        } else if (way == QStringLiteral("forward")) {
            reader.window->tvContents_NodeClick(shownNode);
            reader.window->RunCommand(Command::Back);
            // Back lands on Introduction, which the tree selects again, before Forward returns to
            // section 7.
            QCOMPARE(reader.window->tvContents()->SelectedItem(), reader.node(2));
            reader.window->RunCommand(Command::Forward);
        } else if (way == QStringLiteral("continue reading")) {
            // Continue Reading reads the place from ReaderSettings when run, so setting it after
            // startup is enough.
            ReaderSettings().SetReadingPlace(BookPlace{7, 300, std::nullopt}); // as an earlier run left it
            reader.window->RunCommand(Command::ContinueReading);
        } else {
            reader.view->FollowLink(book + "7");
        }

        QCOMPARE(reader.window->tvContents()->SelectedItem(), shownNode);
        // The chapter's parent is expanded, so the selected node is visible.
        QVERIFY(shownNode->parent()->isExpanded());
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), shownNode->text(0));
        // Every way also stores section 7 as the reading place. value_or gives a default
        // BookPlace, so a missing place fails the compare.
        QCOMPARE(ReaderSettings().ReadingPlace().value_or(BookPlace{}).section, 7);

        // Print, then Add: the page shown prints, and the bookmark is of the page shown.
        const std::size_t shownPages = reader.view->navigations.size();
        reader.window->RunCommand(Command::Print);
        // Print asks the view to print the shown URL with "&print=1" appended, without any
        // navigation.
        QCOMPARE(reader.view->printed.back(), book + "7&print=1");
        QCOMPARE(reader.view->navigations.size(), shownPages);
        // The scroll offset set here appears after the section in the bookmark's location, 7;640.
        reader.view->scrollTop = 640;
        reader.window->RunCommand(Command::Bookmark);
        auto* bookmarks = qobject_cast<frmBookMarks*>(reader.window->BookmarkWindow());
        QVERIFY(bookmarks);
        bookmarks->txtComment()->setText(QStringLiteral("here"));
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        // Add raised no message box.
        QVERIFY(platform.messages.shown.empty());
        const Bookmark added = bookmarks->Bookmarks().back();
        QCOMPARE(QString::fromStdString(added.title), shownNode->text(0));
        QCOMPARE(added.location, std::string("7;640"));
        QCOMPARE(reader.window->tvContents()->SelectedItem(), shownNode);
        bookmarks->close();
    }

    // The page shown at start chooses nothing; the opening chosen through the root, or returned to by Back, is
    // the root's; a section the contents lack and the results page choose nothing.
    void theOpeningAndPagesOutsideTheContents()
    {
        FakePlatform platform;
        const std::string data = platform.dataFolder();
        Reader reader;
        ContentsTree* tree = reader.window->tvContents();
        QVERIFY(!tree->SelectedItem());
        reader.window->tvContents_NodeClick(reader.node(1));
        QCOMPARE(tree->SelectedItem(), reader.node(1));
        reader.window->tvContents_NodeClick(reader.node(6));
        reader.window->RunCommand(Command::Back);
        QCOMPARE(tree->SelectedItem(), reader.node(1));
        reader.window->RunCommand(Command::Back); // the page shown at start
        QVERIFY(!tree->SelectedItem());
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), QStringLiteral("The Vivode Raruvazudu"));

        reader.view->FollowLink(data + "VivodeRaruvazudu.htm?section=-1");
        // A section the contents lack is still recorded as shown, with no title, and selects
        // nothing.
        QCOMPARE(reader.window->Shown().section, std::optional<int>(-1));
        QVERIFY(!reader.window->Shown().title);
        QVERIFY(!tree->SelectedItem());
        reader.window->ShowResults(std::nullopt);
        QCOMPARE(int(reader.window->Shown().kind), int(PageShown::Kind::Results));
        QVERIFY(!tree->SelectedItem());
        // With no search text, ShowResults still navigates to Search.htm in the data folder.
        QCOMPARE(reader.view->navigations.back(), data + "Search.htm");
    }

    void keyboardMoveChoosesFocusDoesNot()
    {
        FakePlatform platform;
        Reader reader;
        reader.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        ContentsTree* tree = reader.window->tvContents();
        tree->setFocus();
        QApplication::processEvents();
        // Still only the start navigation.
        QCOMPARE(reader.view->navigations.size(), std::size_t(1)); // focus arriving navigates nowhere
        QVERIFY(!tree->SelectedItem());

        tree->setCurrentItem(reader.node(1)); // the program selecting: no navigation either
        QCOMPARE(reader.view->navigations.size(), std::size_t(1));
        // Right expands the collapsed root. Down then moves to node 2; as a user move it navigates
        // to section 1 and sets the title panel.
        QTest::keyClick(tree, Qt::Key_Right); // expand the root
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->SelectedItem(), reader.node(2));
        QCOMPARE(reader.view->navigations.back(), platform.dataFolder() + "VivodeRaruvazudu.htm?section=1");
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), QStringLiteral("Introduction"));
    }

    void resizeFollowsTheWindow()
    {
        FakePlatform platform;
        Reader reader;
        reader.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        ContentsTree* tree = reader.window->tvContents();
        const QPoint treePos = tree->pos();
        const int treeWidth = tree->width();
        const int viewLeft = reader.view->x();

        reader.window->resize(1000, 700);
        QTRY_COMPARE(reader.window->size(), QSize(1000, 700));
        const int outerWidth = reader.window->frameGeometry().width();
        // 195 twips at 15 twips per pixel is 13 pixels. For instance, a frame 1016 wide puts
        // right() + 1 at 1016 − 13 = 1003.
        const int expectedRight = outerWidth - 13; // outer width - 195 twips, in client coordinates
        QCOMPARE(reader.view->geometry().right() + 1, expectedRight);
        // The tree and the view share their top edge and their height.
        QCOMPARE(tree->height(), reader.view->height());
        QCOMPARE(reader.view->y(), tree->y());

        // A window too narrow for the view keeps the view's width but still sets the heights.
        const int widthBefore = reader.view->width();
        // At 240 wide the width rule is skipped but the height rule still applies, and the tree
        // and the view's left edge stay put.
        reader.window->resize(240, 800);
        QTRY_COMPARE(reader.window->size().height(), 800);
        QCOMPARE(reader.view->width(), widthBefore);
        QCOMPARE(tree->height(), reader.view->height());
        QCOMPARE(tree->pos(), treePos);
        QCOMPARE(tree->width(), treeWidth);
        QCOMPARE(reader.view->x(), viewLeft);
    }

    // The splitter beside the contents: the designed width at the first start, dragged wider the view moves
    // beside it and the resize rule works with the tree's new width; the width is kept for the next start.
    void splitterWidensTheContentsAndKeepsIt()
    {
        FakePlatform platform;
        // 3495 twips at 15 per pixel is 233 pixels, the tree's width when no width has been saved.
        const int designed = 3495 / 15;
        {
            Reader reader;
            reader.window->resize(1000, 700);
            reader.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
            ContentsTree* tree = reader.window->tvContents();
            QCOMPARE(tree->width(), designed);
            QWidget* handle = reader.window->splContents();
            QCOMPARE(handle->x(), tree->geometry().right() + 1);
            // The gap between the splitter and the view must still be the same after the drag.
            const int gap = reader.view->x() - tree->geometry().right() - 1;

            // The handle follows the mouse: each position is taken where the handle is then.
            const QPoint grip = handle->mapToGlobal(handle->rect().center());
            // Each position is the global point grip + step, mapped into the handle where it
            // stands at that moment, so five 20-pixel steps move it 100 pixels in total.
            QTest::mousePress(handle, Qt::LeftButton, {}, handle->mapFromGlobal(grip));
            for (int step = 20; step <= 100; step += 20) {
                const QPoint global = grip + QPoint(step, 0);
                QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(handle, &move);
            }
            QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(grip + QPoint(100, 0)));
            // 233 + 100 = 333. The view moves right by the same amount, keeping the gap, while its
            // right edge stays at the outer width less 13, so the view narrows.
            QCOMPARE(tree->width(), designed + 100);
            QCOMPARE(reader.view->x(), tree->geometry().right() + 1 + gap);
            const int outerWidth = reader.window->frameGeometry().width();
            QCOMPARE(reader.view->geometry().right() + 1, outerWidth - 13); // outer width - 195 twips, as before
            // The new width is already saved in ReaderSettings once the drag ends.
            QCOMPARE(ReaderSettings().ContentsWidth(), std::optional<int>(designed + 100));

            reader.window->resize(1100, 700); // the rule keeps the new width
            QTRY_COMPARE(reader.window->width(), 1100);
            QCOMPARE(tree->width(), designed + 100);
            QCOMPARE(reader.view->geometry().right() + 1, reader.window->frameGeometry().width() - 13);
        }
        // The first Reader was destroyed at the end of the block; a new one takes the saved 333
        // instead of the designed 233.
        Reader again;
        QCOMPARE(again.window->tvContents()->width(), designed + 100);
    }

    void tabOrderAndBars()
    {
        FakePlatform platform;
        Reader reader;
        // Tree, view, status bar, toolbar.
        const QList<QWidget*> designed = {reader.view, reader.window->StatusBar1(), reader.window->Toolbar1()};
        QList<QWidget*> seen;
        // Walks the focus chain once round from the tree, keeping only the first meeting with each
        // expected widget, so other widgets and repeat visits do not matter.
        for (QWidget* w = reader.window->tvContents()->nextInFocusChain(); w != reader.window->tvContents();
             w = w->nextInFocusChain()) {
            if (designed.contains(w) && !seen.contains(w)) {
                seen << w;
            }
        }
        QCOMPARE(seen, designed);

        reader.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        QToolBar* toolbar = reader.window->Toolbar1();
        QWidget* client = reader.window->centralWidget();
        // The toolbar spans the top of the central widget and the status bar its bottom row, and
        // the tree is placed below the toolbar.
        QCOMPARE(toolbar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(toolbar->width(), client->width());
        QCOMPARE(reader.window->StatusBar1()->geometry().bottom(), client->height() - 1);
        QCOMPARE(reader.window->StatusBar1()->width(), client->width());
        QVERIFY(reader.window->tvContents()->y() > toolbar->geometry().bottom());
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frm_main.moc"
