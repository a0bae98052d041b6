#pragma once
#include "core/ui/document_view_host.h"

class QWebEngineView;

// The reader's view on the web engine. A local path with a query becomes a file URL whose query reaches
// the page unchanged.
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

private:
    QWebEngineView* view_;
};
