#pragma once
#include <QElapsedTimer>
#include <QPointer>
#include <QWebEnginePage>

// A page that keeps the view local: navigations leave only to the user's browser, and requests for anything
// but local content (remote fonts, pictures, scripts) are blocked before they are sent.
class LocalOnlyPage final : public QWebEnginePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalOnlyPage)
public:
    LocalOnlyPage(QWebEngineProfile* profile, QObject* parent);

    // A private, in-memory profile that blocks every request for content that is not local. Its owner must
    // outlive the pages that use it.
    static QWebEngineProfile* MakeLocalProfile(QObject* owner);

    // The user pressed a key or a mouse button in the view. The engine reports a script's redirect as a link
    // click too, so only a link navigation shortly after real input counts as the user following a link.
    void noteUserInput() { lastUserInput_.start(); }

Q_SIGNALS:
    // The page showed another entry of its own history without loading (a step back or forward between
    // sections of the book page, or to an anchor in it), as our page script tells.
    void shownWithoutLoad(const QUrl& url);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QElapsedTimer lastUserInput_;
    QPointer<LocalOnlyPage> opener_; // set on a page made for a new window: the page that asked for it
};
