/*
 * End-to-end tests driving the real reader window, its web engine view and the bookmark window
 * together. A bookmark is added by typing a comment and clicking Add; its row takes the title
 * panel's text and a location of section and scroll offset, read from what the page shows. Going
 * to a bookmark loads its section with the offset in the URL query and removes the bookmark
 * window. The second test reaches a section through a link on a results page, while the tree still
 * names an earlier chapter. It then checks that the bookmark, the tree, the title panel and the
 * page's own menu all follow the page shown.
 */
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include "bookmarks/ui/bookmark_table.h"
#include "bookmarks/ui/frm_book_marks.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/web_document_view.h"
#include "tests/bookmarks/bookmark_lists.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"

namespace {

int PageScrollY(QWebEngineView* engine)
{
    // The script's result is rounded to whole pixels, so it compares exactly with an integer
    // offset.
    return EvaluateInPage(engine, QStringLiteral("Math.round(window.scrollY)")).toInt();
}

} // namespace

// The bookmark window with the real reader window, web engine and shipped book.
class TestBookmarksE2E : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bookmarkReopensItsSectionAtItsOffset()
    {
        FakePlatform platform;
        frmMain reader;
        auto* view = qobject_cast<WebDocumentView*>(reader.ie());
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        // LoadAndWait returns the section number the loaded URL names; the start page is section
        // 0.
        QCOMPARE(LoadAndWait(engine, [&] { reader.show(); }), 0);

        // A chapter, scrolled down.
        reader.tvContents()->expandAll();
        // Tree node 6 loads section 5, as the query below confirms.
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 6); }), 5);
        QCOMPARE(engine->url().query(), QStringLiteral("section=5"));
        const int offset = 640;
        // The chapter must scroll at least 100 px past the offset, so the offset is reached and
        // not clamped.
        QVERIFY2(EvaluateInPage(engine, QStringLiteral("document.documentElement.scrollHeight - window.innerHeight"))
                         .toInt() > offset + 100,
                 "the chapter is too short to scroll");
        EvaluateInPage(engine, QStringLiteral("window.scrollTo(0, %1); 1").arg(offset));
        // Retried until the page reports the offset.
        QTRY_COMPARE(PageScrollY(engine), offset);

        // QPointer goes null once the window is deleted, which the check after Go relies on.
        QPointer<frmBookMarks> bookmarks = new frmBookMarks(reader, &reader);
        bookmarks->show();
        QVERIFY(QTest::qWaitForWindowExposed(bookmarks));
        QTest::keyClicks(bookmarks->txtComment(), QStringLiteral("where I stopped"));
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        // The title panel's text is what the new row records as title.
        const std::string title = reader.StatusBar1()->PanelText(3).toStdString();
        QCOMPARE(BookmarkRows(bookmarks->Bookmarks()),
                 Rows{"1|6/12/2026 8:5|" + title + "|where I stopped|5;" + std::to_string(offset)});

        // Somewhere else: another section, at its top.
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 2); }), 1);
        // A newly loaded section starts at its top.
        QCOMPARE(PageScrollY(engine), 0);

        BookmarkTable* grid = bookmarks->GridBookmarks();
        // Clicking a cell of row 0 selects the bookmark Go will open.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QCOMPARE(LoadAndWait(engine, [&] { QTest::mouseClick(bookmarks->cmdGo2Bookmark(), Qt::LeftButton); }), 5);
        // The offset travels in the URL query as bookmark=640, beside the section.
        QCOMPARE(engine->url().query(), QStringLiteral("section=5&bookmark=%1").arg(offset));
        QTRY_VERIFY(!bookmarks);
        // The view lands at the stored offset.
        QCOMPARE(view->ScrollTop(), std::optional<int>(offset));
    }

    // A bookmark records what the view shows, reached by the page's own navigation: a result's link is
    // followed while the tree still names the chapter chosen before.
    void bookmarkAfterAResultLinkRecordsTheSectionShown()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();

        // A chapter chosen in the tree.
        reader.tvContents()->expandAll();
        // Tree node 14 loads section 13.
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 14); }), 13);
        QTreeWidgetItem* chosen = reader.tvContents()->NodeOfIndex(14);
        const QString chosenTitle = chosen->text(0);
        QCOMPARE(reader.StatusBar1()->PanelText(3), chosenTitle);

        // A results page with one hit in another section, shown as the search window shows it.
        const std::string results = platform.dataFolder() + "Search.htm";
        // A results page with one link to section 7, placed in the data folder under the name the
        // checks below expect.
        WriteBytes(results, "<html><body><p class=\"goLink\"><a href=\"VivodeRaruvazudu.htm?section=7\">Go "
                            "\xBB\xBB</a></p></body></html>");
        QSignalSpy loaded(engine, &QWebEngineView::loadFinished);
        reader.ShowResults(std::nullopt);
        // Waits up to 15 s for the results page to finish loading.
        QVERIFY(loaded.wait(15000));

        // Add while the results page shows is refused with a message of its own.
        QPointer<frmBookMarks> bookmarks = new frmBookMarks(reader, &reader);
        bookmarks->show();
        QVERIFY(QTest::qWaitForWindowExposed(bookmarks));
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        // Exactly one message, the one reserved for a results page, and no row added.
        QCOMPARE(platform.messages.shown.size(), std::size_t(1));
        QCOMPARE(platform.messages.shown[0].text, std::string(kResultsShownMessage));
        QCOMPARE(BookmarkRows(bookmarks->Bookmarks()), Rows{});

        // The result's link, clicked in the page.
        const QPoint link(
            EvaluateInPage(engine, QStringLiteral("(function(){var r=document.querySelector('.goLink a')"
                                                  ".getBoundingClientRect();return Math.round(r.left+r.width/2);})()"))
                .toInt(),
            EvaluateInPage(engine, QStringLiteral("(function(){var r=document.querySelector('.goLink a')"
                                                  ".getBoundingClientRect();return Math.round(r.top+r.height/2);})()"))
                .toInt());
        QVERIFY(engine->focusProxy());
        // Clicking the link loads section 7 through the page's own navigation, not the tree.
        QCOMPARE(LoadAndWait(engine, [&] { QTest::mouseClick(engine->focusProxy(), Qt::LeftButton, {}, link); }), 7);
        QCOMPARE(engine->url().query(), QStringLiteral("section=7"));
        EvaluateInPage(engine, QStringLiteral("window.scrollTo(0, 120); 1"));
        // Read back rather than assumed 120, as the page clamps a scroll past its end.
        const int offset = PageScrollY(engine);

        QTest::keyClicks(bookmarks->txtComment(), QStringLiteral("from a result"));
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        // Node 8 names section 7, the section now shown, unlike the chapter chosen earlier.
        const QString shownTitle = reader.tvContents()->NodeOfIndex(8)->text(0);
        QVERIFY(shownTitle != chosenTitle);
        const std::string row =
            "1|6/12/2026 8:5|" + shownTitle.toStdString() + "|from a result|7;" + std::to_string(offset);
        QCOMPARE(BookmarkRows(bookmarks->Bookmarks()), Rows{row});
        // The saved store holds the same title, comment and location as the shown row.
        QVERIFY(ReadBytes(platform.dataFolder() + "bookmarks.grd")
                    .find("\"" + shownTitle.toStdString() + "\",\"from a result\",\"7;" + std::to_string(offset) +
                          "\"") != std::string::npos);

        // The tree and the title panel follow the page shown.
        QCOMPARE(reader.tvContents()->SelectedItem(), reader.tvContents()->NodeOfIndex(8));
        QCOMPARE(reader.StatusBar1()->PanelText(3), shownTitle);

        // The page's own menu offers a reader's commands only; its Back returns to the results, which the
        // reader then knows it shows.
        QWidget* surface = engine->focusProxy();
        QVERIFY(surface);
        // Right-click in the middle of the view opens the page's menu.
        QTest::mouseClick(surface, Qt::RightButton, {}, QPoint(surface->width() / 2, surface->height() / 2));
        QMenu* menu = nullptr;
        // The menu is found by object name, waiting up to 10 s for it to appear.
        QTRY_VERIFY_WITH_TIMEOUT((menu = engine->findChild<QMenu*>(QStringLiteral("pageMenu"))) != nullptr, 10000);
        QTRY_VERIFY(menu->isVisible());
        QStringList items;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator()) {
                // Accelerator ampersands are removed so texts compare plainly.
                items << item->text().remove(QLatin1Char('&'));
            }
        }
        QCOMPARE(items, (QStringList{QStringLiteral("Back"), QStringLiteral("Copy"), QStringLiteral("Select all")}));
        // Back is the first action, as the list check above shows.
        QAction* back = menu->actions().front();
        back->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(engine->url().fileName(), QStringLiteral("Search.htm"), 15000);
        // After Back, the reader knows it shows results again.
        QCOMPARE(int(reader.Shown().kind), int(PageShown::Kind::Results));
        menu->close();
    }
};

VIVODE_E2E_MAIN(TestBookmarksE2E)
#include "test_bookmarks_e2e.moc"
