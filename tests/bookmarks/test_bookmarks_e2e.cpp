#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>

#include "bookmarks/ui/frm_book_marks.h"
#include "bookmarks/ui/text_grid_view.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/web_document_view.h"
#include "tests/bookmarks/bookmark_lists.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"

namespace {

void ClickNode(ContentsTree* tree, int index)
{
    QTreeWidgetItem* node = tree->NodeOfIndex(index);
    QVERIFY(node);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}

// Runs what makes the view load a page, and waits until that page has shown its section; returns it.
template <typename Action> int LoadAndWait(QWebEngineView* engine, Action&& action)
{
    QSignalSpy loaded(engine, &QWebEngineView::loadFinished);
    action();
    if (!loaded.wait(15000) && loaded.isEmpty()) {
        return -1000;
    }
    return WaitForShownSection(engine);
}

int PageScrollY(QWebEngineView* engine)
{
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
        QCOMPARE(LoadAndWait(engine, [&] { reader.show(); }), 0);

        // A chapter, scrolled down.
        reader.tvContents()->expandAll();
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 6); }), 5);
        QCOMPARE(engine->url().query(), QStringLiteral("section=5"));
        const int offset = 640;
        QVERIFY2(EvaluateInPage(engine, QStringLiteral("document.documentElement.scrollHeight - window.innerHeight"))
                         .toInt() > offset + 100,
                 "the chapter is too short to scroll");
        EvaluateInPage(engine, QStringLiteral("window.scrollTo(0, %1); 1").arg(offset));
        QTRY_COMPARE(PageScrollY(engine), offset);

        QPointer<frmBookMarks> bookmarks = new frmBookMarks(&reader);
        bookmarks->show();
        QVERIFY(QTest::qWaitForWindowExposed(bookmarks));
        QTest::keyClicks(bookmarks->txtComment(), QStringLiteral("where I stopped"));
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        const std::string title = reader.StatusBar1()->PanelText(3).toStdString();
        QCOMPARE(BookmarkRows(bookmarks->Grid()),
                 Rows{"1|6/12/2026 8:5|" + title + "|where I stopped|5;" + std::to_string(offset)});

        // Somewhere else: another section, at its top.
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 2); }), 1);
        QCOMPARE(PageScrollY(engine), 0);

        TextGridView* grid = bookmarks->GridBookmarks();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QCOMPARE(LoadAndWait(engine, [&] { QTest::mouseClick(bookmarks->cmdGo2Bookmark(), Qt::LeftButton); }), 5);
        QCOMPARE(engine->url().query(), QStringLiteral("section=5&bookmark=%1").arg(offset));
        QTRY_VERIFY(!bookmarks);
        QCOMPARE(view->ScrollTop(), std::optional<int>(offset));
    }
};

VIVODE_E2E_MAIN(TestBookmarksE2E)
#include "test_bookmarks_e2e.moc"
