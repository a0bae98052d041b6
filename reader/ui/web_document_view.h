#pragma once
#include <functional>

#include "core/ui/document_view_host.h"

class QPrinter;
class QUrl;
class QWebEngineView;

// The reader's view on the web engine. A local path with a query becomes a file URL whose query reaches
// the page unchanged. A local page that is missing or cannot be read shows a message of ours naming the file,
// in place of the engine's error page.
class WebDocumentView final : public DocumentViewHost {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebDocumentView)
public:
    explicit WebDocumentView(QWidget* parent = nullptr);

    void Navigate(const std::string& address) override;
    bool Navigate(const std::string& address, const std::string& targetFrame) override;
    std::string LocationURL() override;
    std::optional<int> ScrollTop() override;

    QWebEngineView* engine() const { return view_; }

    // What happens when the shown page asks to print itself (window.print()). By default the system's print
    // dialog is shown and the page is printed on the chosen printer; tests print to a PDF file instead.
    using PrintHandler = std::function<void(QWebEngineView* view)>;
    void setPrintHandler(PrintHandler handler) { printHandler_ = std::move(handler); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void printWithDialog();
    // Shows our message in place of a local page that cannot be shown; false when there is nothing to say.
    bool showProblemInstead(const QUrl& url);

    QWebEngineView* view_;
    PrintHandler printHandler_;
    QPrinter* printer_ = nullptr; // lives until the engine has finished printing
};
