#pragma once
#include "core/ui/document_view_host.h"

class FindBar;
class PagePrinter;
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
    ~WebDocumentView() override;

    void Navigate(const std::string& address) override;
    bool Navigate(const std::string& address, const std::string& targetFrame) override;
    std::string LocationURL() override;
    std::optional<int> ScrollTop() override;
    void SetZoomFactor(double factor) override;
    double ZoomFactor() const override { return zoom_; }
    void OpenFindBar() override;
    void GoBack() override;
    void GoForward() override;

    FindBar* findBar() const { return findBar_; }
    // The searched word of the last results page shown; a result link followed from it shows it marked.
    const QString& searchedWord() const { return searchedWord_; }

    QWebEngineView* engine() const { return view_; }

    // Answers the pages that ask to print themselves. A print address never loads into this view: it loads
    // into the printer's own hidden page, so the shown section stays as it is.
    PagePrinter* printer() const { return printer_; }
    // Whether the next print address is answered with the print preview instead of the print dialog.
    void setPreviewNextPrint(bool preview) { previewNextPrint_ = preview; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows our message in place of a local page that cannot be shown; false when there is nothing to say.
    bool showProblemInstead(const QUrl& url);
    // After a page loaded: a results page tells its searched word, a result link's section marks it.
    void noteLoadedPage();
    // Mouse buttons and Ctrl+wheel in the page; true when the event was used.
    bool handlePageInput(QEvent* event);

    QWebEngineView* view_;
    PagePrinter* printer_ = nullptr;
    bool previewNextPrint_ = false;
    FindBar* findBar_ = nullptr;
    double zoom_ = 1.0;
    QString searchedWord_;
};
