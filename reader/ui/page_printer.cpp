#include "reader/ui/page_printer.h"

#include <QEventLoop>
#include <QImage>
#include <QPageRanges>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "core/platform.h"
#include "reader/commands.h"
#include "reader/ui/local_only_page.h"

namespace {

// Pages painted onto a printer are pictures: sharp enough for text, small enough to send.
constexpr int kMaxPaintDpi = 300;
// How long a preview waits for the engine to lay the page out for new paper.
constexpr int kPreviewLayoutWaitMs = 30000;

// Paints the pages of a PDF that the engine laid out for this printer's paper, one printed page each. Every
// PDF page is the whole sheet, margins included, so it is placed over the sheet rather than the printable
// area: the margins land where the dialog showed them.
bool PaintPdfPages(const QByteArray& pdf, QPrinter* printer)
{
    if (pdf.isEmpty()) {
        return false;
    }
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        return false;
    }
    QPdfDocument document;
    if (document.load(file.fileName()) != QPdfDocument::Error::None || document.pageCount() < 1) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        return false;
    }
    const QRectF sheet =
        printer->paperRect(QPrinter::DevicePixel).translated(-printer->pageRect(QPrinter::DevicePixel).topLeft());
    const double dpi = std::min(printer->resolution(), kMaxPaintDpi);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0 && !printer->newPage()) {
            return false;
        }
        const QSizeF points = document.pagePointSize(index);
        const QSize pixels = (points * dpi / 72.0).toSize();
        const QImage rendered = document.render(index, pixels);
        if (rendered.isNull()) {
            return false;
        }
        // The engine's pages are transparent where nothing is drawn: lay them on white paper first, so the
        // edges of the text area do not print as grey lines.
        QImage page(rendered.size(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, rendered);
        painter.drawImage(sheet, page);
    }
    return painter.end();
}

// The preview shows pages through a painter of its own; only a real print goes to a file or a printer.
bool IsPreviewPainting(QPrinter* printer)
{
    QPaintEngine* engine = printer->paintEngine();
    return engine != nullptr && engine->type() != QPaintEngine::Pdf;
}

std::unique_ptr<QPrinter> NewPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm),
                            QPageLayout::Millimeter);
    return printer;
}

} // namespace

PrintRoute RouteOf(const QPrinter& printer)
{
    const bool toPdfFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    return toPdfFile ? PrintRoute::PdfFile : PrintRoute::Printer;
}

void PrintPageOn(QWebEnginePage* page, QPrinter* printer, PrintRoute route, std::function<void(bool)> done)
{
    if (route == PrintRoute::PdfFile) {
        const QString file = printer->outputFileName();
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(page, &QWebEnginePage::pdfPrintingFinished, page,
                                       [file, connection, done](const QString& path, bool success) {
                                           if (path == file) {
                                               QObject::disconnect(*connection);
                                               done(success);
                                           }
                                       });
        page->printToPdf(file, printer->pageLayout(), printer->pageRanges());
        return;
    }
    page->printToPdf([printer, done](const QByteArray& pdf) { done(PaintPdfPages(pdf, printer)); },
                     printer->pageLayout(), printer->pageRanges());
}

PagePrinter::PagePrinter(QWebEngineProfile* profile, QWidget* dialogParent)
    : hiddenPage_(new LocalOnlyPage(profile, this)), dialogParent_(dialogParent)
{
    connect(hiddenPage_, &QWebEnginePage::printRequested, this, [this] { answer(hiddenPage_, pendingAnswer_); });
}

PagePrinter::~PagePrinter()
{
    // A print still running ends with the page: its answer must find this printer whole.
    delete hiddenPage_;
}

void PagePrinter::load(const QUrl& printAddress, Answer answer)
{
    if (busy_) {
        return; // one print at a time
    }
    pendingAnswer_ = answer;
    // The same address again must load again: its script asks to print only while it loads.
    hiddenPage_->setUrl(QUrl(QStringLiteral("about:blank")));
    hiddenPage_->setUrl(printAddress);
}

void PagePrinter::answer(QWebEnginePage* page, Answer answer)
{
    if (busy_) {
        return;
    }
    if (answer == Answer::Preview) {
        showPreview(page);
    } else {
        printWithDialog(page);
    }
}

void PagePrinter::printWithDialog(QWebEnginePage* page)
{
    busy_ = true;
    printer_ = NewPrinter();
    std::optional<PrintRoute> route;
    if (chooser_) {
        route = chooser_(*printer_, dialogParent_);
    } else {
        QPrintDialog dialog(printer_.get(), dialogParent_ ? dialogParent_->window() : nullptr);
        dialog.setWindowTitle(QStringLiteral("Print"));
        if (dialog.exec() == QDialog::Accepted) {
            route = RouteOf(*printer_);
        }
    }
    if (!route) {
        printer_.reset();
        busy_ = false;
        return;
    }
    PrintPageOn(page, printer_.get(), *route, [this](bool success) { finish(success); });
}

void PagePrinter::showPreview(QWebEnginePage* page)
{
    busy_ = true;
    printer_ = NewPrinter();
    QPrintPreviewDialog dialog(printer_.get(), dialogParent_ ? dialogParent_->window() : nullptr);
    dialog.setWindowTitle(QStringLiteral("Print Preview"));
    bool printing = false;
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this, page, &printing](QPrinter* printer) {
        if (!IsPreviewPainting(printer)) {
            // Print pressed in the preview: the chosen printer takes the same path as Print.
            printing = true;
            PrintPageOn(page, printer, RouteOf(*printer), [this](bool success) { finish(success); });
            return;
        }
        // The preview paints at once: wait (bounded) for the engine to lay the page out for this paper. The
        // answer may come after we stopped waiting: the callback keeps its own state alive.
        struct Layout {
            QByteArray pdf;
            bool arrived = false;
            QEventLoop wait;
        };
        auto layout = std::make_shared<Layout>();
        page->printToPdf(
            [layout](const QByteArray& bytes) {
                layout->pdf = bytes;
                layout->arrived = true;
                layout->wait.quit();
            },
            printer->pageLayout());
        if (!layout->arrived) {
            QTimer::singleShot(kPreviewLayoutWaitMs, &layout->wait, &QEventLoop::quit);
            layout->wait.exec(QEventLoop::ExcludeUserInputEvents);
        }
        PaintPdfPages(layout->pdf, printer);
    });
    dialog.exec();
    if (!printing) {
        printer_.reset();
        busy_ = false;
    }
}

void PagePrinter::finish(bool success)
{
    // The printer is not deleted inside its own callback chain.
    QTimer::singleShot(0, this, [this, success] {
        printer_.reset();
        busy_ = false;
        if (!success) {
            ShowMessage(kPrintFailedMessage, MessageIcon::Critical);
        }
        Q_EMIT printed(success);
    });
}
