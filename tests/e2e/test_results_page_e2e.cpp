#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include "core/book_place.h"
#include "core/configuration.h"
#include "reader/ui/find_bar.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_printer.h"
#include "reader/ui/page_scheme.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"
#include "tests/support/pdf_text.h"
#include "tests/support/print_dialog.h"
#include "tests/support/search_probe.h"

namespace {

// A results page of many pieces: numbered hit lines, each with its mark, after the template's head.
std::string LargeResultsPage(int lines)
{
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"windows-1252\"><title>Search results</title>"
                       "</head><body><p class=\"summary\">" +
                       std::to_string(lines) + " line(s) found</p><div class=\"results\">";
    for (int line = 1; line <= lines; ++line) {
        page += "<p>Line " + std::to_string(line) +
                " holds the <span class=\"HiLite\">lantern</span> and more words "
                "to make it as long as a line of the book is, more or less, in every chapter.</p>";
    }
    return page + "<p id=\"last\">The end of the results.</p></div></body></html>";
}

} // namespace

// The results page reaches the view in pieces through the reader's own scheme; whatever the pieces, the page
// that arrives is the whole page: every hit is in the document, the find bar finds them and print prints them.
class TestResultsPageE2E : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

private Q_SLOTS:
    void everyHitArrivesAndIsFoundAndPrinted()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();

        QVERIFY(SearchAsAUser(reader, engine, QStringLiteral("the"), 30000));
        QCOMPARE(engine->url().scheme(), QString::fromLatin1(kPageScheme.data()));
        const std::string resultsPath = Configuration().URLSearch();
        QVERIFY2(ReadBytes(resultsPath).size() > 256 * 1024, "a page of a few pieces");

        // Every hit line the summary counts has its link in the document.
        const QString summary =
            EvaluateInPage(engine, QStringLiteral("document.querySelector('.summary').textContent")).toString();
        const QRegularExpressionMatch counted = QRegularExpression(QStringLiteral("^(\\d+) line")).match(summary);
        QVERIFY2(counted.hasMatch(), qPrintable(summary));
        const int lines = counted.captured(1).toInt();
        QVERIFY(lines > 400);
        QCOMPARE(EvaluateInPage(engine, QStringLiteral("document.querySelectorAll('.goLink a').length")).toInt(),
                 lines);
        // The page holds the file's text to its last byte: the document ends as the file does.
        QCOMPARE(EvaluateInPage(engine, QStringLiteral("document.readyState")).toString(), QStringLiteral("complete"));

        // The find bar counts every occurrence in the whole page's text (its script aside), the hits far below the
        // view included.
        const int inPage =
            EvaluateInPage(engine, QStringLiteral("(Array.prototype.filter.call(document.body.children, function (e) {"
                                                  " return e.tagName !== 'SCRIPT'; }).map(function (e) {"
                                                  " return e.textContent; }).join('\\n').match(/the/gi) || []).length"))
                .toInt();
        QVERIFY(inPage >= lines);
        view->OpenFindBar();
        QTest::keyClicks(view->findBar()->txtFind(), QStringLiteral("the"));
        QTRY_COMPARE_WITH_TIMEOUT(view->findBar()->lblReport()->text(), QStringLiteral("1 of %1").arg(inPage), 10000);
        view->findBar()->Close();

        // Print, through the dialog, gets every hit line, in order (paper leaves out the links).
        const QStringList hitLines =
            EvaluateInPage(engine, QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.goLink'),"
                                                  " function (link) { return link.previousElementSibling"
                                                  ".textContent.trim().split(/\\s+/).slice(0, 6).join(' '); })"))
                .toStringList();
        QCOMPARE(int(hitLines.size()), lines);
        const QString pdf = dir_.filePath(QStringLiteral("results.pdf"));
        AnswerPrintDialogWith(pdf, this);
        QSignalSpy printed(view->printer(), &PagePrinter::printed);
        reader.findChild<QAction*>(QStringLiteral("mPrint"))->trigger();
        QVERIFY(printed.wait(120000));
        QVERIFY(printed.front().at(0).toBool());
        const QString text = Compact(PdfText(pdf));
        qsizetype at = 0;
        for (const QString& line : hitLines) {
            at = text.indexOf(Compact(line), at);
            QVERIFY2(at >= 0, qPrintable(line));
        }
    }

    // A page of several megabytes, many pieces, arrives whole.
    void aPageOfManyPiecesArrivesWhole()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        constexpr int kLines = 40000;
        WriteBytes(Configuration().URLSearch(), LargeResultsPage(kLines));
        QVERIFY(ReadBytes(Configuration().URLSearch()).size() > 4 * 1024 * 1024);

        QSignalSpy loaded(view->engine(), &QWebEngineView::loadFinished);
        view->Navigate(Configuration().URLSearch());
        QVERIFY(loaded.wait(60000));
        QCOMPARE(view->engine()->url().scheme(), QString::fromLatin1(kPageScheme.data()));
        QCOMPARE(
            EvaluateInPage(view->engine(), QStringLiteral("document.getElementsByClassName('HiLite').length")).toInt(),
            kLines);
        QCOMPARE(
            EvaluateInPage(view->engine(), QStringLiteral("document.getElementById('last').textContent")).toString(),
            QStringLiteral("The end of the results."));
    }

    // Only the two pages are served: another file under the scheme is refused, even in the same folder.
    void otherFilesAreNotServed()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        WriteBytes(platform.dataFolder() + "other.htm", "<p id=\"secret\">not for the scheme</p>");
        QUrl other = engineUrl(view);
        other.setPath(QString::fromStdString(platform.dataFolder() + "other.htm"));
        other.setQuery(QString());
        QSignalSpy loaded(view->engine(), &QWebEngineView::loadFinished);
        view->engine()->setUrl(other);
        QVERIFY(loaded.wait(15000));
        QCOMPARE(EvaluateInPage(view->engine(), QStringLiteral("document.getElementById('secret') === null")).toBool(),
                 true);
    }

private:
    static QUrl engineUrl(WebDocumentView* view) { return view->engine()->url(); }
};

VIVODE_E2E_MAIN(TestResultsPageE2E)
#include "test_results_page_e2e.moc"
