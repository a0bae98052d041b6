#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>
#include <cmath>
#include <memory>

#include "bookmarks/ui/frm_book_marks.h"
#include "core/ui/reader_settings.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/find_bar.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"

namespace {

// The paragraph of chapter 3 that holds "quarrelled", read from a little way into it.
const QString kAnchor = QStringLiteral("c7p7");
constexpr int kSection = 7;

// How many lines the character `chars` into the anchor's paragraph lies below the top of the view (its line at
// the top: 0; a line above the view: negative).
double LinesOffTop(QWebEngineView* engine, const QString& anchor, int chars)
{
    return EvaluateInPage(engine, QStringLiteral(R"JS((function(name, chars){
  var block = document.getElementsByName(name)[0];
  while (block.parentElement && window.getComputedStyle(block).display === 'inline') { block = block.parentElement; }
  var walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT), left = chars, rect = null;
  for (var n = walker.nextNode(); n; n = walker.nextNode()) {
    if (left < n.data.length) {
      var r = document.createRange(); r.setStart(n, left); r.setEnd(n, left + 1); rect = r.getClientRects()[0]; break;
    }
    left -= n.data.length;
  }
  return rect ? rect.top / rect.height : 1000;
})('%1', %2))JS")
                                      .arg(anchor)
                                      .arg(chars))
        .toDouble();
}

// The passage at the top of the view, as the page tells it.
std::optional<Passage> PassageAtTop(WebDocumentView* view)
{
    const std::optional<ViewTop> top = view->TopOfView();
    return top ? top->passage : std::nullopt;
}

std::optional<Passage> KeptPassage()
{
    const std::optional<BookPlace> place = ReaderSettings().ReadingPlace();
    return place ? place->passage : std::nullopt;
}

// Takes the zoom from 100 % to percent with the reader's own commands.
void ZoomTo(frmMain& reader, int percent)
{
    const bool larger = percent > 100;
    for (int now = 100; now != percent; now = larger ? ZoomInFrom(now) : ZoomOutFrom(now)) {
        reader.findChild<QAction*>(QString::fromLatin1(larger ? "mZoomIn" : "mZoomOut"))->trigger();
    }
}

// Scrolls the reading paragraph a line and a half above the top of the view, as a reader leaves it.
void ReadIntoTheParagraph(QWebEngineView* engine)
{
    EvaluateInPage(engine,
                   QStringLiteral("(function(){var b=document.getElementsByName('%1')[0].parentElement;"
                                  "window.scrollBy(0, Math.round(b.getBoundingClientRect().top + "
                                  "1.5 * parseFloat(window.getComputedStyle(b).fontSize) * 1.6)); return 1;})()")
                       .arg(kAnchor));
}

} // namespace

// A place read is a passage: a bookmark, Continue Reading and Back bring back the line that was at the top, at
// any zoom and window width.
class TestPlaceE2E : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bookmarkOpensItsPassageAtAnyZoomAndWidth_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("width");
        for (const int zoom : {50, 100, 150, 300}) {
            for (const int width : {700, 1250}) {
                QTest::addRow("%d %% at %d px", zoom, width) << zoom << width;
            }
        }
    }
    void bookmarkOpensItsPassageAtAnyZoomAndWidth()
    {
        QFETCH(int, zoom);
        QFETCH(int, width);
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        reader.resize(1000, 800);
        QCOMPARE(LoadAndWait(engine,
                             [&] {
                                 reader.ShowPlace(BookPlace{kSection, std::nullopt, std::nullopt});
                             }),
                 kSection);
        ReadIntoTheParagraph(engine);
        std::optional<Passage> read;
        QTRY_VERIFY((read = PassageAtTop(view)) && read->anchor == kAnchor.toStdString() && read->charsIn > 0);
        const int offset = view->ScrollTop().value_or(-1);

        reader.RunCommand(Command::Bookmark);
        QPointer<frmBookMarks> bookmarks = qobject_cast<frmBookMarks*>(reader.BookmarkWindow());
        QVERIFY(bookmarks);
        bookmarks->txtComment()->setText(QStringLiteral("quarrelled"));
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        QVERIFY(platform.messages.shown.empty());
        QCOMPARE(bookmarks->Bookmarks().back().location, std::to_string(kSection) + ";" + std::to_string(offset));
        bookmarks->close();
        QTRY_VERIFY(!bookmarks);

        ZoomTo(reader, zoom);
        reader.resize(width, 800);
        QTRY_COMPARE(reader.width(), width);

        // The offset alone, as the store keeps it.
        QCOMPARE(LoadAndWait(engine, [&] { reader.ShowPlace(BookPlace{kSection, offset, std::nullopt}); }), kSection);
        const double before = LinesOffTop(engine, kAnchor, read->charsIn);

        // Go to Bookmark, as the user opens it.
        reader.RunCommand(Command::Bookmark);
        bookmarks = qobject_cast<frmBookMarks*>(reader.BookmarkWindow());
        QVERIFY(bookmarks);
        QTest::mouseClick(bookmarks->cmdGo2Bookmark(), Qt::LeftButton); // the first row is chosen
        QVERIFY2(QTest::qWaitFor([&] { return std::abs(LinesOffTop(engine, kAnchor, read->charsIn)) < 1; }, 15000),
                 qPrintable(QStringLiteral("%1 lines off").arg(LinesOffTop(engine, kAnchor, read->charsIn))));
        const double after = LinesOffTop(engine, kAnchor, read->charsIn);
        qInfo("restore: zoom %d %%, width %d px: lines off before %.1f, after %.1f", zoom, width, before, after);
    }

    // The book page shows another of its sections itself, without loading again, and every rule of the place
    // holds as for a load: the address, the tree and the title panel, the kept place, find's count, Add, and
    // Back and Forward each to its passage.
    void aSectionOpensInThePageShown()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        EvaluateInPage(engine, QStringLiteral("window.sameDocument = true; 1"));
        const auto sameDocument = [&] {
            return EvaluateInPage(engine, QStringLiteral("window.sameDocument === true")).toBool();
        };
        view->OpenFindBar();
        QTest::keyClicks(view->findBar()->txtFind(), QStringLiteral("river"));

        ContentsTree* tree = reader.tvContents();
        tree->expandAll();
        std::optional<Passage> read;
        for (const int section : {kSection, 3}) {
            QCOMPARE(LoadAndWait(engine, [&] { ClickNode(tree, section + 1); }), section);
            QVERIFY(sameDocument());
            QCOMPARE(engine->url().query(), QStringLiteral("section=%1").arg(section));
            QCOMPARE(tree->currentItem(), tree->NodeOfIndex(section + 1));
            QCOMPARE(reader.StatusBar1()->PanelText(3), tree->NodeOfIndex(section + 1)->text(0));
            QTRY_COMPARE(ReaderSettings().ReadingPlace().value_or(BookPlace{}).section, section);
            // The count is of the section shown: the engine finds only what is displayed.
            const int inSection =
                EvaluateInPage(engine, QStringLiteral("(document.querySelectorAll('[id=sections]')[%1].innerText"
                                                      ".match(/river/gi) || []).length")
                                           .arg(section))
                    .toInt();
            QVERIFY(inSection > 0);
            QTRY_VERIFY_WITH_TIMEOUT(
                view->findBar()->lblReport()->text().endsWith(QStringLiteral(" of %1").arg(inSection)), 5000);
            if (section == kSection) {
                ReadIntoTheParagraph(engine);
                QTRY_VERIFY((read = PassageAtTop(view)) && read->anchor == kAnchor.toStdString() && read->charsIn > 0);
            }
        }

        view->findBar()->Close(); // an open find bar goes to the first match of a page shown
        // Add keeps the section shown.
        reader.RunCommand(Command::Bookmark);
        QPointer<frmBookMarks> bookmarks = qobject_cast<frmBookMarks*>(reader.BookmarkWindow());
        QVERIFY(bookmarks);
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        QVERIFY(bookmarks->Bookmarks().back().location.starts_with("3;"));
        bookmarks->close();
        QTRY_VERIFY(!bookmarks);

        QCOMPARE(LoadAndWait(engine, [&] { reader.RunCommand(Command::Back); }), kSection);
        QVERIFY(sameDocument());
        QVERIFY2(QTest::qWaitFor([&] { return std::abs(LinesOffTop(engine, kAnchor, read->charsIn)) < 1; }, 5000),
                 qPrintable(QStringLiteral("%1 lines off").arg(LinesOffTop(engine, kAnchor, read->charsIn))));
        QCOMPARE(tree->currentItem(), tree->NodeOfIndex(kSection + 1));
        QCOMPARE(LoadAndWait(engine, [&] { reader.RunCommand(Command::Forward); }), 3);
        QCOMPARE(reader.StatusBar1()->PanelText(3), tree->NodeOfIndex(3 + 1)->text(0));
        QVERIFY(sameDocument());
    }

    // A page without the book's script to show a section is loaded for every section, as before.
    void aPageWithoutTheEntryPointLoads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plain.htm"));
        QFile page(path);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body><p>plain page</p><script>window.vivodeReady = true; window.shownSection = "
                   "Number(new URLSearchParams(location.search).get('section'));</script></body></html>");
        page.close();
        WebDocumentView view;
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy loads(view.engine(), &QWebEngineView::loadFinished);
        QCOMPARE(LoadAndWait(view.engine(), [&] { view.Navigate(path.toStdString() + "?section=1"); }), 1);
        EvaluateInPage(view.engine(), QStringLiteral("window.sameDocument = true; 1"));
        QCOMPARE(LoadAndWait(view.engine(), [&] { view.Navigate(path.toStdString() + "?section=2"); }), 2);
        QCOMPARE(loads.size(), 2);
        QVERIFY(!EvaluateInPage(view.engine(), QStringLiteral("window.sameDocument === true")).toBool());
    }

    // A link to a paragraph of the page stays in the section shown, address and all: the page's base is its
    // address without the query, so the link is taken in the page itself.
    void aLinkToAParagraphStaysInTheSection()
    {
        FakePlatform platform;
        const std::string path = platform.dataFolder() + "VivodeRaruvazudu.htm";
        std::string book = ReadBytes(path);
        const std::string first = "<a name=\"c3p1\"></a>";
        const std::size_t at = book.find(first);
        QVERIFY(at != std::string::npos);
        book.insert(at + first.size(), "<a id=\"jump\" href=\"#c3p9\">to the ninth paragraph</a> ");
        WriteBytes(path, book);
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QCOMPARE(LoadAndWait(view->engine(), [&] { reader.ShowPlace(BookPlace{3, std::nullopt, std::nullopt}); }), 3);
        QSignalSpy loads(view->engine(), &QWebEngineView::loadFinished);
        QVERIFY(ClickInPage(view->engine(), QStringLiteral("#jump")));
        QTRY_COMPARE(view->engine()->url().fragment(), QStringLiteral("c3p9"));
        QCOMPARE(view->engine()->url().query(), QStringLiteral("section=3"));
        QCOMPARE(EvaluateInPage(view->engine(), QStringLiteral("window.shownSection")).toInt(), 3);
        QTRY_VERIFY(std::abs(EvaluateInPage(view->engine(), QStringLiteral("document.getElementsByName('c3p9')[0]"
                                                                           ".getBoundingClientRect().top"))
                                 .toDouble()) < 2);
        QCOMPARE(loads.size(), 0);
    }

    // The place read is kept while reading: a program that ends without closing its window (killed) still
    // continues at the passage, also at another zoom; Back returns to a passage after a zoom too.
    void placeReadSurvivesAKillAndAZoom()
    {
        FakePlatform platform;
        std::optional<Passage> read;
        {
            auto reader = std::make_unique<frmMain>();
            WebDocumentView* view = ShowReaderAtStart(*reader);
            QVERIFY(view);
            QCOMPARE(LoadAndWait(view->engine(),
                                 [&] {
                                     reader->ShowPlace(BookPlace{kSection, std::nullopt, std::nullopt});
                                 }),
                     kSection);
            ReadIntoTheParagraph(view->engine());
            QTRY_VERIFY((read = PassageAtTop(view)) && read->charsIn > 0);
            QVERIFY2(QTest::qWaitFor([&] { return KeptPassage() == read; }, 1500),
                     qPrintable(QString::fromStdString(KeptPassage() ? PassageText(*KeptPassage()) : "none") +
                                QStringLiteral(" kept, ") + QString::fromStdString(PassageText(*read)) +
                                QStringLiteral(" read")));

            // Another section, then Back at another zoom: the passage again.
            QCOMPARE(LoadAndWait(view->engine(),
                                 [&] {
                                     reader->ShowPlace(BookPlace{3, std::nullopt, std::nullopt});
                                 }),
                     3);
            ZoomTo(*reader, 150);
            QCOMPARE(LoadAndWait(view->engine(), [&] { reader->RunCommand(Command::Back); }), kSection);
            QVERIFY(QTest::qWaitFor([&] { return std::abs(LinesOffTop(view->engine(), kAnchor, read->charsIn)) < 1; },
                                    15000));
            ZoomTo(*reader, 100); // back to 100 % for the next start
            QCOMPARE(LoadAndWait(view->engine(),
                                 [&] {
                                     reader->ShowPlace(BookPlace{kSection, std::nullopt, std::nullopt});
                                 }),
                     kSection);
            QVERIFY(QTest::qWaitFor([&] { return ReaderSettings().ReadingPlace() && !KeptPassage(); }, 1500));
            ReadIntoTheParagraph(view->engine());
            QTRY_VERIFY((read = PassageAtTop(view)) && read->charsIn > 0);
            QVERIFY2(QTest::qWaitFor([&] { return KeptPassage() == read; }, 1500),
                     qPrintable(QString::fromStdString(KeptPassage() ? PassageText(*KeptPassage()) : "none") +
                                QStringLiteral(" kept, ") + QString::fromStdString(PassageText(*read)) +
                                QStringLiteral(" read")));
            reader->hide(); // no close: nothing of the reader's own runs at its end
        }
        frmMain restarted;
        WebDocumentView* view = ShowReaderAtStart(restarted);
        QVERIFY(view);
        ZoomTo(restarted, 300);
        QCOMPARE(LoadAndWait(view->engine(), [&] { restarted.RunCommand(Command::ContinueReading); }), kSection);
        QVERIFY(
            QTest::qWaitFor([&] { return std::abs(LinesOffTop(view->engine(), kAnchor, read->charsIn)) < 1; }, 15000));
    }
};

VIVODE_E2E_MAIN(TestPlaceE2E)
#include "test_place_e2e.moc"
