#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "reader/commands.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_printer.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_dialog.h"
#include "tests/support/search_probe.h"

namespace {

// The longest chapter of the shipped book: its node in the tree and the section it shows.
constexpr int kLongestChapterIndex = 15;
constexpr int kLongestChapterSection = 14;

int PdfPageCount(const QString& pdf)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ToolOutput(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The columns where a page rendered at 72 dpi has ink: first and last, or {-1, -1} for a blank page.
struct InkColumns {
    int first = -1;
    int last = -1;
    int width = 0;
};

std::vector<InkColumns> InkOfPages(const QString& pdf, const QString& prefix)
{
    ToolOutput(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"),
                                            QStringLiteral("-png"), pdf, prefix});
    std::vector<InkColumns> pages;
    for (int number = 1;; ++number) {
        QImage image;
        for (const QString& digits :
             {QStringLiteral("%1").arg(number), QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'))}) {
            if (image.load(prefix + QStringLiteral("-") + digits + QStringLiteral(".png"))) {
                break;
            }
        }
        if (image.isNull()) {
            return pages;
        }
        image = image.convertToFormat(QImage::Format_Grayscale8);
        InkColumns ink;
        ink.width = image.width();
        for (int y = 0; y < image.height(); ++y) {
            const uchar* row = image.constScanLine(y);
            for (int x = 0; x < image.width(); ++x) {
                if (row[x] < 160) {
                    ink.first = ink.first < 0 ? x : std::min(ink.first, x);
                    ink.last = std::max(ink.last, x);
                }
            }
        }
        pages.push_back(ink);
    }
}

} // namespace

// Printing asks the page to print itself; the program answers with the print dialog (or the preview), and the
// chosen printer gets the page laid out for its paper: a PDF file keeps the text, a printer gets pages that
// fit inside the margins.
class TestPrintE2E : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    static WebDocumentView* ShowChapter(frmMain& reader, int index, int section)
    {
        WebDocumentView* view = ShowReaderAtStart(reader);
        if (view == nullptr) {
            return nullptr;
        }
        ContentsTree* tree = reader.tvContents();
        tree->expandAll();
        QTreeWidgetItem* chapter = tree->NodeOfIndex(index);
        tree->scrollToItem(chapter);
        QSignalSpy loaded(view, &DocumentViewHost::pageShown);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(chapter).center());
        if (!loaded.wait(15000) || WaitForShownSection(view->engine()) != section) {
            return nullptr;
        }
        return view;
    }

    // The visible text of the first paragraphs of a section, as the page shows them.
    static QStringList FirstParagraphs(QWebEngineView* engine, int section, int count)
    {
        const QVariant texts = EvaluateInPage(
            engine, QStringLiteral("Array.prototype.slice.call(document.querySelectorAll('[id=sections]')[%1]"
                                   ".querySelectorAll('p'), 0, %2).map(function(p){return p.innerText;})")
                        .arg(section)
                        .arg(count));
        return texts.toStringList();
    }

    static bool PrintedOnce(PagePrinter* printer, QAction* command)
    {
        QSignalSpy printed(printer, &PagePrinter::printed);
        command->trigger();
        return printed.wait(60000) && printed.front().at(0).toBool();
    }

private Q_SLOTS:
    // The user's path: the longest chapter, Ctrl+P, the dialog's file, Print. The file holds the chapter's
    // text, every line whole, on the pages of the chosen paper; the view still shows the chapter where it was.
    void chapterPrintsToPdfFileThroughTheDialog()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowChapter(reader, kLongestChapterIndex, kLongestChapterSection);
        QVERIFY(view);
        EvaluateInPage(view->engine(), QStringLiteral("window.scrollTo(0, 600); window.scrollY"));
        const std::optional<int> offset = view->ScrollTop();
        QVERIFY(offset && *offset > 0);
        const std::string shown = view->LocationURL();
        const int history = view->engine()->history()->count();

        const QString pdf = dir_.filePath(QStringLiteral("chapter.pdf"));
        AnswerPrintDialogWith(pdf, this);
        QVERIFY(PrintedOnce(view->printer(), reader.findChild<QAction*>(QStringLiteral("mPrint"))));

        const QString text = Compact(PdfText(pdf));
        const QStringList paragraphs = FirstParagraphs(view->engine(), kLongestChapterSection, 6);
        QCOMPARE(paragraphs.size(), 6);
        qsizetype previous = -1;
        for (const QString& paragraph : paragraphs) {
            QVERIFY(!paragraph.trimmed().isEmpty());
            const qsizetype at = text.indexOf(Compact(paragraph));
            QVERIFY2(at > previous, qPrintable(paragraph.left(120)));
            previous = at;
        }
        QVERIFY(!text.contains(Compact(QStringLiteral("The Well at Tamrisk")))); // only the chosen chapter prints
        const int pages = PdfPageCount(pdf);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        const std::vector<InkColumns> ink = InkOfPages(pdf, dir_.filePath(QStringLiteral("chapter")));
        QCOMPARE(int(ink.size()), pages);
        QVERIFY2(ink.back().first >= 0, "a blank last page");
        QVERIFY2(QFileInfo(pdf).size() < 1024 * 1024, qPrintable(QString::number(QFileInfo(pdf).size())));
        qInfo("longest chapter to a PDF file: %d pages, %lld bytes", pages, QFileInfo(pdf).size());

        // The view never left the chapter: same address, same offset, no history entry to go back to.
        QCOMPARE(view->LocationURL(), shown);
        QCOMPARE(view->ScrollTop(), offset);
        QCOMPARE(view->engine()->history()->count(), history);
    }

    // A printer takes the other route: the engine lays the page out for the printer's paper and margins, and
    // those pages are painted onto it. Here that route is sent to a file so its pages can be looked at.
    void chapterPrintedOnPrinterFitsTheMargins()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowChapter(reader, kLongestChapterIndex, kLongestChapterSection);
        QVERIFY(view);
        const QString pdf = dir_.filePath(QStringLiteral("printer.pdf"));
        constexpr double kMarginMm = 25;
        view->printer()->setPrinterChooser([pdf](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
            return std::optional<PrintRoute>(PrintRoute::Printer);
        });
        QVERIFY(PrintedOnce(view->printer(), reader.findChild<QAction*>(QStringLiteral("mPrint"))));

        const std::vector<InkColumns> pages = InkOfPages(pdf, dir_.filePath(QStringLiteral("printer")));
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        const int margin = static_cast<int>(kMarginMm / 25.4 * 72); // in pixels at 72 dpi
        for (const InkColumns& page : pages) {
            QVERIFY2(page.first >= 0, "a blank page");
            QVERIFY2(page.first >= margin - 2, qPrintable(QString::number(page.first)));
            QVERIFY2(page.last <= page.width - margin + 2, qPrintable(QString::number(page.last)));
        }
        // The text still spans the line: it reaches close to the right margin.
        QVERIFY2(pages.front().last >= pages.front().width - margin - 20,
                 qPrintable(QString::number(pages.front().last)));
        qInfo("longest chapter on the printer route: %d pages, %lld bytes", int(pages.size()), QFileInfo(pdf).size());
    }

    // Print while the results of a search are shown prints the results page, through the same dialog.
    void resultsPagePrintsThroughTheDialog()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QVERIFY(SearchAsAUser(reader, view->engine(), QStringLiteral("lantern"), 45000));

        const QString pdf = dir_.filePath(QStringLiteral("results.pdf"));
        AnswerPrintDialogWith(pdf, this);
        QVERIFY(PrintedOnce(view->printer(), reader.findChild<QAction*>(QStringLiteral("mPrint"))));

        const QString text = Compact(PdfText(pdf));
        QVERIFY2(text.contains(Compact(QStringLiteral("line(s) found for"))), qPrintable(text.left(300)));
        QVERIFY(text.contains(Compact(QStringLiteral("with a lantern on the table and the shutters open"))));
        const int pages = PdfPageCount(pdf);
        QVERIFY(pages >= 2);
        const std::vector<InkColumns> ink = InkOfPages(pdf, dir_.filePath(QStringLiteral("results")));
        QCOMPARE(int(ink.size()), pages);
        QVERIFY2(ink.back().first >= 0, "a blank last page");
        qInfo("results page to a PDF file: %d pages, %lld bytes", pages, QFileInfo(pdf).size());
        QVERIFY(QString::fromStdString(view->LocationURL()).contains(QStringLiteral("Search.htm")));
    }

    // A file that cannot be written is reported, and the next print works again.
    void failedPrintIsReported()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowChapter(reader, kLongestChapterIndex, kLongestChapterSection);
        QVERIFY(view);
        QString pdf = dir_.filePath(QStringLiteral("no-such-folder/chapter.pdf"));
        view->printer()->setPrinterChooser([&pdf](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return std::optional<PrintRoute>(RouteOf(printer));
        });
        QAction* print = reader.findChild<QAction*>(QStringLiteral("mPrint"));
        QVERIFY(!PrintedOnce(view->printer(), print));
        QCOMPARE(platform.messages.shown.size(), std::size_t(1));
        QCOMPARE(platform.messages.shown.front().text, std::string(kPrintFailedMessage));

        pdf = dir_.filePath(QStringLiteral("after-failure.pdf"));
        QVERIFY(PrintedOnce(view->printer(), print));
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    // Print Preview shows the pages that Print would print, and prints from there through the same dialog.
    void previewShowsThePagesAndPrintsFromThere()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowChapter(reader, kLongestChapterIndex, kLongestChapterSection);
        QVERIFY(view);
        const QString pdf = dir_.filePath(QStringLiteral("preview.pdf"));
        int shownPages = -1;
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            auto* pagesView = preview ? preview->findChild<QPrintPreviewWidget*>() : nullptr;
            if (pagesView == nullptr || pagesView->pageCount() < 1) {
                return;
            }
            poll->stop();
            poll->deleteLater();
            shownPages = pagesView->pageCount();
            AnswerPrintDialogWith(pdf, this);
            for (QAction* action : preview->findChildren<QAction*>()) {
                if (action->text() == QStringLiteral("Print")) {
                    action->trigger();
                    break;
                }
            }
        });
        poll->start(50);
        QVERIFY(PrintedOnce(view->printer(), reader.findChild<QAction*>(QStringLiteral("mPrintPreview"))));

        QCOMPARE(shownPages, PdfPageCount(pdf));
        const QString text = Compact(PdfText(pdf));
        const QString first = FirstParagraphs(view->engine(), kLongestChapterSection, 1).value(0);
        QVERIFY(first.size() > 100);
        QVERIFY(text.contains(Compact(first)));
    }
};

VIVODE_E2E_MAIN(TestPrintE2E)
#include "test_print_e2e.moc"
