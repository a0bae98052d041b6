#include "reader/ui/local_only_page.h"

#include <QDesktopServices>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include "core/configuration.h"
#include "core/ui/qt_text.h"
#include "reader/navigation_policy.h"
#include "reader/ui/page_scheme.h"
#include "reader/ui/page_scripts.h"

namespace {

// How long after a click or a key press a link navigation still counts as the user's.
constexpr qint64 kUserInputWindowMs = 1000;
// How long a page made for a new window waits for its address.
constexpr int kUnusedWindowMs = 10000;

class LocalRequestsOnly final : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Runs on the engine's network thread: only the plain, thread-safe decision is made here.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!IsLocalScheme(FromQt(info.requestUrl().scheme()))) {
            info.block(true);
        }
    }
};

} // namespace

QWebEngineProfile* LocalOnlyPage::MakeLocalProfile(QObject* owner)
{
    auto* profile = new QWebEngineProfile(owner); // off the record: nothing of the book is cached on disk
    profile->setUrlRequestInterceptor(new LocalRequestsOnly(profile));
    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    if (PageSchemeRegistered()) {
        InstallPageScheme(profile, Configuration());
    }
    return profile;
}

LocalOnlyPage::LocalOnlyPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

bool LocalOnlyPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (opener_ != nullptr) {
        // A page asked for as a new window never shows: its address goes to the page that asked, under that
        // page's rules, and the page that asked stays as it was when the address is not followed.
        const QPointer<LocalOnlyPage> opener = opener_;
        opener_ = nullptr;
        if (opener && isMainFrame && opener->acceptNavigationRequest(url, type, true)) {
            QMetaObject::invokeMethod(
                opener, [opener, url] { opener->load(url); }, Qt::QueuedConnection);
        }
        deleteLater();
        return false;
    }
    const bool userFollowedLink =
        type == NavigationTypeLinkClicked && lastUserInput_.isValid() && lastUserInput_.elapsed() < kUserInputWindowMs;
    switch (DecideNavigation(FromQt(url.scheme()), userFollowedLink)) {
    case NavigationDecision::Allow:
        if (isMainFrame) {
            lastUserInput_.invalidate(); // input made in one page does not count for the next
        }
        return true;
    case NavigationDecision::OpenInBrowser:
        QDesktopServices::openUrl(url);
        return false;
    case NavigationDecision::Refuse:
        return false;
    }
    return false;
}

QWebEnginePage* LocalOnlyPage::createWindow(WebWindowType /*type*/)
{
    // A link that asks for a new window opens in this view, by the navigation rules above. Handing the engine
    // this very page would have it replace the page's contents with a blank new window first, and lose its
    // history: a page of its own catches the address instead.
    auto* window = new LocalOnlyPage(profile(), this);
    window->opener_ = this;
    // A window opened by a script without an address never navigates: it goes all the same.
    QTimer::singleShot(kUnusedWindowMs, window, &QObject::deleteLater);
    return window;
}

void LocalOnlyPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                             const QString& source)
{
    if (message.startsWith(kShownWithoutLoadMessage)) {
        Q_EMIT shownWithoutLoad(QUrl(message.mid(kShownWithoutLoadMessage.size())));
        return;
    }
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}
