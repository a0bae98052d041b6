#include <QAction>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "core/common_routines.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"

namespace {

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Printing asks the shown page to print itself; the page's request is routed to a PDF file here, because the
// printer path draws pages as pictures.
class TestPrintE2E : public QObject {
    Q_OBJECT
private:
    // Runs the print command and returns the text of what the page printed.
    QString printThroughCommand(frmMain& reader)
    {
        auto* view = qobject_cast<WebDocumentView*>(reader.ie());
        const QString pdf = dir_.filePath(QStringLiteral("printed-%1.pdf").arg(++prints_));
        view->setPrintHandler([pdf](QWebEngineView* engine) { engine->page()->printToPdf(pdf); });
        QSignalSpy printed(view->engine()->page(), &QWebEnginePage::pdfPrintingFinished);
        reader.findChild<QAction*>(QStringLiteral("mPrint"))->trigger();
        if (!printed.wait(30000) || !printed.front().at(1).toBool()) {
            return {};
        }
        return PdfText(pdf);
    }

    QTemporaryDir dir_;
    int prints_ = 0;

private Q_SLOTS:
    void printsTheSelectedChapterOnly()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);

        ContentsTree* tree = reader.tvContents();
        tree->expandAll();
        QTreeWidgetItem* chapter = tree->NodeOfIndex(7);
        QSignalSpy loaded(view->engine(), &QWebEngineView::loadFinished);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(chapter).center());
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        QCOMPARE(WaitForShownSection(view->engine()), 6);

        const QString text = printThroughCommand(reader);
        QVERIFY2(text.contains(chapter->text(0)), qPrintable(text.left(400)));
        QVERIFY(!text.contains(QStringLiteral("The Opening of the Way"))); // the chapter before
        QVERIFY(!text.contains(QStringLiteral("The Well at Tamrisk")));    // the chapter after
    }

    void printsTheResultsPageWhenShown()
    {
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);

        // A results page as a finished search leaves it.
        std::string page = ReadWholeFile(reader.Config().URLSearchTemplate());
        page.replace(page.find("<count/>"), 8, "1");
        page.replace(page.find("<keyword/>"), 10, "lantern");
        page.replace(page.find("<result/>"), 9, "<p>the only <span class=\"HiLite\">lantern</span> here</p>");
        WriteWholeFile(reader.Config().URLSearch(), page);
        QSignalSpy loaded(view->engine(), &QWebEngineView::loadFinished);
        view->Navigate(reader.Config().URLSearch());
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);

        const QString text = printThroughCommand(reader);
        QVERIFY2(text.contains(QStringLiteral("the only lantern here")), qPrintable(text.left(400)));
    }
};

VIVODE_E2E_MAIN(TestPrintE2E)
#include "test_print_e2e.moc"
