#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "tests/support/fake_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/reader_fixture.h"

class TestFrmMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadBuildsTreeAfterFirstNavigation()
    {
        FakePlatform platform;
        Reader reader;
        const std::string urlParam = platform.dataFolder() + "VivodeRaruvazudu.htm?section=";
        QCOMPARE(reader.view->navigations, std::vector<std::string>{urlParam + "0"});
        QCOMPARE(reader.nodesAtFirstNavigation, 0);
        QCOMPARE(reader.window->windowTitle(), QStringLiteral("The Vivode Raruvazudu, Vodiduva (Revised by Doduvi)"));
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), QStringLiteral("The Vivode Raruvazudu"));

        // The shipped title list: 14 chapters, none ending in the list's NUL bytes.
        QTreeWidgetItem* chapters = reader.node(5);
        QVERIFY(chapters);
        QCOMPARE(chapters->text(0), QStringLiteral("Chapters"));
        const int n = chapters->childCount();
        QVERIFY(n >= 12 && n <= 30);
        QVERIFY(!chapters->child(n - 1)->text(0).contains(QChar(0)));
        QCOMPARE(reader.node(7 + n)->text(0), QStringLiteral("About Vodiduva"));
        QVERIFY(!reader.node(8 + n));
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
        QVERIFY(QTest::qWaitForWindowExposed(reader.window.get()));
        const QRect rect = reader.window->tvContents()->visualItemRect(chapter);
        QTest::mouseClick(reader.window->tvContents()->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(reader.view->navigations.back(), platform.dataFolder() + "VivodeRaruvazudu.htm?section=5");
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), chapter->text(0));
        QCOMPARE(reader.window->tvContents()->SelectedItem(), chapter);

        // Clicking the node shown already navigates again.
        QTest::mouseClick(reader.window->tvContents()->viewport(), Qt::LeftButton, {}, rect.center());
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
        const std::size_t navigated = reader.view->navigations.size();

        QTest::mouseClick(viewport, Qt::RightButton, {}, tree->visualItemRect(reader.node(3)).center());
        QTest::mouseClick(viewport, Qt::MiddleButton, {}, tree->visualItemRect(reader.node(4)).center());
        const QPoint empty(viewport->width() / 2, viewport->height() - 3);
        QVERIFY(!tree->itemAt(empty));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, empty);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, empty);
        QCOMPARE(tree->SelectedItem(), reader.node(6));
        QCOMPARE(tree->currentItem(), reader.node(6));
        QCOMPARE(reader.view->navigations.size(), navigated);
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), reader.node(6)->text(0));

        QWidget* viewportWidget = viewport;
        QTest::mousePress(viewportWidget, Qt::LeftButton, {}, tree->visualItemRect(reader.node(6)).center());
        const QPoint over = tree->visualItemRect(reader.node(8)).center();
        QMouseEvent move(QEvent::MouseMove, over, viewport->mapToGlobal(over), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewportWidget, Qt::LeftButton, {}, over);
        QCOMPARE(tree->SelectedItem(), reader.node(6));
    }

    // The reader knows what its view shows: from its own navigations and from the page's (a link, history).
    void knowsTheSectionShown()
    {
        FakePlatform platform;
        Reader reader;
        const std::string data = platform.dataFolder();
        QCOMPARE(int(reader.window->Shown().kind), int(PageShown::Kind::Book));
        QCOMPARE(reader.window->Shown().section, std::optional<int>(0));

        reader.window->tvContents_NodeClick(reader.node(14));
        reader.view->FollowLink(data + "VivodeRaruvazudu.htm?section=7#p3");
        PageShown shown = reader.window->Shown();
        QCOMPARE(shown.section, std::optional<int>(7));
        QCOMPARE(QString::fromStdString(shown.title.value_or("")), reader.node(8)->text(0));
        QCOMPARE(reader.window->StatusBar1()->PanelText(3), reader.node(14)->text(0)); // as designed

        reader.window->NavigateTo(data + "Search.htm");
        QCOMPARE(int(reader.window->Shown().kind), int(PageShown::Kind::Results));
        reader.window->NavigateTo(data + "VivodeRaruvazudu.htm?section=3&bookmark=640");
        QCOMPARE(reader.window->Shown().section, std::optional<int>(3));
        QCOMPARE(reader.view->navigations.back(), data + "VivodeRaruvazudu.htm?section=3&bookmark=640");
        reader.view->FollowLink(data + "VivodeRaruvazudu.htm?section=-1");
        QCOMPARE(reader.window->Shown().section, std::optional<int>(-1));
        QVERIFY(!reader.window->Shown().title);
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
        QCOMPARE(reader.view->navigations.size(), std::size_t(1)); // focus arriving navigates nowhere
        QVERIFY(!tree->SelectedItem());

        tree->setCurrentItem(reader.node(1)); // the program selecting: no navigation either
        QCOMPARE(reader.view->navigations.size(), std::size_t(1));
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
        const int expectedRight = outerWidth - 13; // outer width - 195 twips, in client coordinates
        QCOMPARE(reader.view->geometry().right() + 1, expectedRight);
        QCOMPARE(tree->height(), reader.view->height());
        QCOMPARE(reader.view->y(), tree->y());

        // A window too narrow for the view keeps the view's width but still sets the heights.
        const int widthBefore = reader.view->width();
        reader.window->resize(240, 800);
        QTRY_COMPARE(reader.window->size().height(), 800);
        QCOMPARE(reader.view->width(), widthBefore);
        QCOMPARE(tree->height(), reader.view->height());
        QCOMPARE(tree->pos(), treePos);
        QCOMPARE(tree->width(), treeWidth);
        QCOMPARE(reader.view->x(), viewLeft);
    }

    void tabOrderAndBars()
    {
        FakePlatform platform;
        Reader reader;
        // Tree, view, status bar, toolbar.
        const QList<QWidget*> designed = {reader.view, reader.window->StatusBar1(), reader.window->Toolbar1()};
        QList<QWidget*> seen;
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
        QCOMPARE(toolbar->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(toolbar->width(), client->width());
        QCOMPARE(reader.window->StatusBar1()->geometry().bottom(), client->height() - 1);
        QCOMPARE(reader.window->StatusBar1()->width(), client->width());
        QVERIFY(reader.window->tvContents()->y() > toolbar->geometry().bottom());
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frm_main.moc"
