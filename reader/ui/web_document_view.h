#pragma once
#include <QString>
#include <QUrl>
#include <vector>

#include "core/ui/document_view_host.h"

class FindBar;
class PagePrinter;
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

    void Navigate(const std::string& address, const std::optional<Passage>& passage = std::nullopt) override;
    bool Navigate(const std::string& address, const std::string& targetFrame) override;
    void PrintPage(const std::string& printAddress, bool preview) override;
    std::string LocationURL() override;
    std::optional<ViewTop> TopOfView() override;
    void ReadTopOfView(std::function<void(std::optional<ViewTop>)> done) override;
    bool AtFirstEntry() const override;
    void SetHitMark(const std::vector<std::string>& characters) override;
    void SetTheme(Theme resolved) override;
    void SetZoomFactor(double factor) override;
    double ZoomFactor() const override { return zoom_; }
    void OpenFindBar() override;
    void GoBack() override;
    void GoForward() override;
    void Reload() override;

    FindBar* findBar() const { return findBar_; }

    QWebEngineView* engine() const { return view_; }

    // Answers the pages that ask to print themselves. A print address never loads into this view: it loads
    // into the printer's own hidden page, so the shown section stays as it is.
    PagePrinter* printer() const { return printer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows our message in place of a local page that cannot be shown; false when there is nothing to say.
    bool showProblemInstead(const QUrl& url);
    // After a page loaded: a passage asked for is put at the top, a result link's hit is marked.
    void noteLoadedPage();
    // Loads the address's page (the engine's history gains an entry).
    void load(const QUrl& url, const std::optional<Passage>& passage);
    // Whether the address is another section of the book page shown, which the page can show itself.
    bool mayShowInPage(const QUrl& url) const;
    // After the page showed the address's section itself: the passage, the hit's mark, then pageShown.
    void noteShownInPage(const QUrl& url, const std::optional<Passage>& passage);
    // Marks the hit of the address's fragment, or clears an earlier mark when there is none to make.
    void markHit(const QUrl& url);
    // Mouse buttons and Ctrl+wheel in the page; true when the event was used.
    bool handlePageInput(QEvent* event);

    QWebEngineView* view_;
    PagePrinter* printer_ = nullptr;
    FindBar* findBar_ = nullptr;
    double zoom_ = 1.0;
    std::vector<QString> hitMark_; // the searched word's characters, by the search's rules
    QUrl passageUrl_;              // a page asked for with a passage, until it has loaded
    std::optional<Passage> passage_;
    bool passageLoadStarted_ = false;
    bool loading_ = false;    // between the engine's start and end of a load
    unsigned navigation_ = 0; // counts Navigate calls: an in-page answer for an older one is dropped
};
