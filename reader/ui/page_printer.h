#pragma once
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWebEnginePage;
class QWebEngineProfile;
class QWidget;

// Where a chosen printer's pages go. A PDF file is written by the engine itself, so its text stays text and
// every line is laid out for the chosen paper; any other printer gets those same pages painted onto it.
enum class PrintRoute { PdfFile, Printer };

// The route a printer chosen in the print dialog takes.
PrintRoute RouteOf(const QPrinter& printer);

// Prints the page on the printer by the route given, and calls done(success) once the pages are out. The
// printer must live until then. The page is laid out for the printer's paper, orientation and margins, and
// only the printer's page range is printed.
void PrintPageOn(QWebEnginePage* page, QPrinter* printer, PrintRoute route, std::function<void(bool)> done);

// Answers print requests. A print address (a query with print=1) loads into a hidden page of its own, whose
// script asks to print itself; the answer is the print dialog or the print preview. The reader's view never
// leaves its section, so it keeps its scroll offset and gains no Back/Forward entry.
class PagePrinter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PagePrinter)
public:
    enum class Answer { Dialog, Preview };

    // Dialogs open over dialogParent's window; the hidden page uses the reader's profile.
    PagePrinter(QWebEngineProfile* profile, QWidget* dialogParent);
    ~PagePrinter() override;

    // Loads the print address; its page's request to print is answered as asked.
    void load(const QUrl& printAddress, Answer answer);
    // Answers a request to print that another page made (the shown page's own window.print()).
    void answer(QWebEnginePage* page, Answer answer);

    // Chooses the printer for a print: by default the print dialog. Returns the route, or nothing when the
    // user cancelled. Tests choose without a dialog through the same path.
    using PrinterChooser = std::function<std::optional<PrintRoute>(QPrinter& printer, QWidget* parent)>;
    void setPrinterChooser(PrinterChooser chooser) { chooser_ = std::move(chooser); }

    QWebEnginePage* hiddenPage() const { return hiddenPage_; }

Q_SIGNALS:
    // A print ended: its pages went out (true), or it failed (false). A cancelled dialog reports nothing.
    void printed(bool success);

private:
    void printWithDialog(QWebEnginePage* page);
    void showPreview(QWebEnginePage* page);
    void finish(bool success);

    QWebEnginePage* hiddenPage_;
    QPointer<QWidget> dialogParent_;
    Answer pendingAnswer_ = Answer::Dialog;
    PrinterChooser chooser_;
    std::unique_ptr<QPrinter> printer_; // lives until its pages are out
    bool busy_ = false;
};
