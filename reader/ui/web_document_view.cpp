#include "reader/ui/web_document_view.h"

#include "core/ui/reader_look.h"

#include <QChildEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QWheelEvent>
#include <memory>

#include "core/document_view.h"
#include "core/ui/qt_text.h"
#include "reader/navigation_policy.h"
#include "reader/ui/find_bar.h"
#include "reader/ui/local_only_page.h"
#include "reader/ui/page_context_menu.h"
#include "reader/ui/page_printer.h"
#include "reader/ui/page_scheme.h"
#include "reader/ui/page_scripts.h"

namespace {

// How long TopOfView waits for the page's answer before giving up.
constexpr int kTopOfViewWaitMs = 2000;

// The page's answer to TopOfViewScript, or nullopt when it gave none.
std::optional<ViewTop> ViewTopOf(const QVariant& value)
{
    const QVariantMap answer = value.toMap();
    bool isNumber = false;
    const int offset = answer.value(QStringLiteral("offset")).toInt(&isNumber);
    if (!isNumber) {
        return std::nullopt;
    }
    ViewTop top{offset, std::nullopt};
    const QString anchor = answer.value(QStringLiteral("anchor")).toString();
    if (!anchor.isEmpty()) {
        top.passage = Passage{FromQt(anchor), std::max(0, answer.value(QStringLiteral("chars")).toInt())};
    }
    return top;
}

// The engine's code for a load that was replaced by a later one: not a failure of the page.
constexpr int kLoadAbortedCode = -3;

// Why a local file cannot be shown, or nullopt when it can be read.
std::optional<PageProblem> ProblemOfLocalFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        return PageProblem::Missing;
    }
    if (QFile file(path); info.isDir() || !file.open(QIODevice::ReadOnly)) {
        return PageProblem::Unreadable;
    }
    return std::nullopt;
}

} // namespace

WebDocumentView::WebDocumentView(QWidget* parent) : DocumentViewHost(parent), view_(new QWebEngineView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_, 1);
    // The profile belongs to this widget, which outlives the engine view and its page.
    view_->setPage(new LocalOnlyPage(LocalOnlyPage::MakeLocalProfile(this), view_));
    findBar_ = new FindBar(view_->page(), this);
    QWebEngineScript keepOffset;
    keepOffset.setName(QStringLiteral("keepPlace"));
    keepOffset.setSourceCode(kPlaceFunctions + kKeepPlaceScript);
    keepOffset.setInjectionPoint(QWebEngineScript::DocumentReady);
    keepOffset.setWorldId(QWebEngineScript::MainWorld);
    view_->page()->scripts().insert(keepOffset);
    layout->addWidget(findBar_);
    connect(view_, &QWebEngineView::loadStarted, this, [this] { loading_ = true; });
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        loading_ = false;
        if (ok) {
            noteLoadedPage();
        }
        Q_EMIT pageShown(view_->url());
    });
    connect(this, &DocumentViewHost::pageShown, findBar_, &FindBar::PageShown);
    connect(findBar_, &FindBar::findAsked, this, &DocumentViewHost::findAsked);
    view_->setObjectName(QStringLiteral("ieEngine"));
    view_->installEventFilter(this);
    setFocusProxy(view_);
    connect(view_, &QWebEngineView::urlChanged, this, &DocumentViewHost::shownUrlChanged);
    connect(static_cast<LocalOnlyPage*>(view_->page()), &LocalOnlyPage::shownWithoutLoad, this,
            [this](const QUrl& url) {
                markHit(url);
                Q_EMIT pageShown(url);
            });
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowPageContextMenu(view_, at); });
    printer_ = new PagePrinter(view_->page()->profile(), this);
    connect(view_, &QWebEngineView::printRequested, this,
            [this] { printer_->answer(view_->page(), PagePrinter::Answer::Dialog); });
    // A page too large for the engine (a results page of tens of megabytes) ends its render process: say so.
    connect(view_->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                if (status != QWebEnginePage::NormalTerminationStatus) {
                    Q_EMIT pageProcessEnded(ToQt(PageStoppedNotice(static_cast<int>(status), exitCode)));
                }
            });
    // A link in a page can lead to a local file that is missing too (a results page of a moved book).
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != kLoadAbortedCode) {
            showProblemInstead(info.url());
        }
        // The passage belongs to the load the reader asked for, not to one still finishing before it.
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && passage_ && !passageLoadStarted_ &&
            info.url().adjusted(QUrl::RemoveFragment) == passageUrl_.adjusted(QUrl::RemoveFragment)) {
            passageLoadStarted_ = true;
        }
    });
}

WebDocumentView::~WebDocumentView()
{
    // The printer's hidden page uses the profile that this widget owns: it goes first.
    delete printer_;
}

bool WebDocumentView::eventFilter(QObject* watched, QEvent* event)
{
    // The engine draws into a child widget of its own, made when the first page shows: watch it for input.
    if (watched == view_ && event->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) {
            child->installEventFilter(this);
        }
    }
    if (watched != view_ && handlePageInput(event)) {
        return true;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::KeyPress) {
        if (auto* page = qobject_cast<LocalOnlyPage*>(view_->page())) {
            page->noteUserInput();
        }
    }
    return DocumentViewHost::eventFilter(watched, event);
}

void WebDocumentView::Navigate(const std::string& address, const std::optional<Passage>& passage)
{
    const QUrl url = PageUrl(view_->page()->profile(), address);
    const unsigned navigation = ++navigation_;
    if (!mayShowInPage(url)) {
        load(url, passage);
        return;
    }
    // The book page shows another of its sections by its own script, at once, where a load would parse and
    // lay out the whole book again. A page that cannot (another page, or one still starting) is loaded.
    const QPointer<WebDocumentView> alive(this);
    const QString search = url.hasQuery() ? QLatin1Char('?') + url.query(QUrl::FullyEncoded) : QString();
    const QString hash = url.hasFragment() ? QLatin1Char('#') + url.fragment(QUrl::FullyEncoded) : QString();
    view_->page()->runJavaScript(ShowSectionInPageScript(search, hash), [=](const QVariant& shown) {
        if (!alive || navigation != alive->navigation_) {
            return;
        }
        if (shown.isValid() && !shown.isNull()) {
            alive->noteShownInPage(url, passage);
        } else {
            alive->load(url, passage);
        }
    });
}

bool WebDocumentView::mayShowInPage(const QUrl& url) const
{
    const QUrl shown = view_->url();
    const QString path = LocalPathOf(url);
    if (loading_ || url.scheme() != shown.scheme() || path.isEmpty() || path != LocalPathOf(shown)) {
        return false;
    }
    // A print address is answered by the page's print dialog as it loads; it never comes here, but if it did
    // it would need its load.
    return !QueryValue(FromQt(url.query(QUrl::FullyDecoded)), "print").has_value();
}

void WebDocumentView::noteShownInPage(const QUrl& url, const std::optional<Passage>& passage)
{
    passage_.reset();
    if (passage) {
        view_->page()->runJavaScript(ShowPassageScript(ToQt(passage->anchor), passage->charsIn));
    }
    markHit(url);
    Q_EMIT pageShown(url);
}

void WebDocumentView::load(const QUrl& url, const std::optional<Passage>& passage)
{
    passage_ = passage;
    passageUrl_ = url;
    passageLoadStarted_ = false;
    if (!showProblemInstead(url)) {
        view_->setUrl(url);
    }
}

void WebDocumentView::PrintPage(const std::string& printAddress, bool preview)
{
    printer_->load(PageUrl(view_->page()->profile(), printAddress),
                   preview ? PagePrinter::Answer::Preview : PagePrinter::Answer::Dialog);
}

bool WebDocumentView::showProblemInstead(const QUrl& url)
{
    const QString path = LocalPathOf(url);
    if (path.isEmpty()) {
        return false;
    }
    const std::optional<PageProblem> problem = ProblemOfLocalFile(path);
    if (!problem) {
        return false;
    }
    // The asked address stays the page's address, so the reader still knows what it asked for.
    view_->setHtml(ToQt(PageNotShownHtml(FromQt(QDir::toNativeSeparators(path)), *problem)), url);
    return true;
}

bool WebDocumentView::Navigate(const std::string& address, const std::string& /*targetFrame*/)
{
    // Every other target is a separate window: the user's own browser.
    return QDesktopServices::openUrl(QUrl(ToQt(address)));
}

std::string WebDocumentView::LocationURL()
{
    return FromQt(view_->url().toString());
}

std::optional<ViewTop> WebDocumentView::TopOfView()
{
    // The answer may come after we stopped waiting: the callback keeps its own state alive.
    struct Answer {
        std::optional<ViewTop> top;
        bool arrived = false;
        QEventLoop wait;
    };
    auto answer = std::make_shared<Answer>();
    view_->page()->runJavaScript(TopOfViewScript(), [answer](const QVariant& value) {
        answer->top = ViewTopOf(value);
        answer->arrived = true;
        answer->wait.quit();
    });
    if (!answer->arrived) {
        QTimer::singleShot(kTopOfViewWaitMs, &answer->wait, &QEventLoop::quit);
        answer->wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return answer->top;
}

void WebDocumentView::ReadTopOfView(std::function<void(std::optional<ViewTop>)> done)
{
    // A page destroyed before it answers still runs the callback: it must not reach a view that is gone.
    const QPointer<WebDocumentView> alive(this);
    view_->page()->runJavaScript(TopOfViewScript(), [alive, done = std::move(done)](const QVariant& value) {
        if (alive) {
            done(ViewTopOf(value));
        }
    });
}

bool WebDocumentView::AtFirstEntry() const
{
    return view_->history()->currentItemIndex() <= 0;
}

void WebDocumentView::SetHitMark(const std::vector<std::string>& characters)
{
    hitMark_.clear();
    for (const std::string& each : characters) {
        hitMark_.push_back(ToQt(each));
    }
}

bool WebDocumentView::handlePageInput(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            if (type == QEvent::MouseButtonRelease) {
                button == Qt::BackButton ? GoBack() : GoForward();
            }
            return true;
        }
    }
    if (type == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            const int delta = wheel->angleDelta().y();
            if (delta != 0) {
                Q_EMIT zoomStepAsked(delta > 0 ? 1 : -1);
            }
            return true;
        }
    }
    return false;
}

void WebDocumentView::SetTheme(Theme resolved)
{
    const ThemeColours& colours = ColoursOf(resolved);
    // What shows before a page has painted: the theme's colour, never a white frame.
    view_->page()->setBackgroundColor(ToQColor(colours.page.outside));
    // Every page takes the colours before its first paint; the page shown takes them now.
    const QString script = ThemeScript(ToQt(PageThemeCss(resolved)));
    QWebEngineScriptCollection& scripts = view_->page()->scripts();
    for (const QWebEngineScript& old : scripts.find(QStringLiteral("vivodeTheme"))) {
        scripts.remove(old);
    }
    QWebEngineScript theme;
    theme.setName(QStringLiteral("vivodeTheme"));
    theme.setSourceCode(script);
    theme.setInjectionPoint(QWebEngineScript::DocumentCreation);
    theme.setWorldId(QWebEngineScript::MainWorld);
    scripts.insert(theme);
    view_->page()->runJavaScript(script);
}

void WebDocumentView::SetZoomFactor(double factor)
{
    zoom_ = factor;
    view_->setZoomFactor(factor);
}

void WebDocumentView::OpenFindBar()
{
    findBar_->Open();
}

void WebDocumentView::Reload()
{
    view_->reload();
}

void WebDocumentView::GoBack()
{
    // The page's own history.back(), not the engine's back(): the engine skips, as a browser's Back button does,
    // the entries a page added without a click in it, and every section the reader shows in the page is one.
    view_->page()->runJavaScript(QStringLiteral("history.back()"));
}

void WebDocumentView::GoForward()
{
    view_->page()->runJavaScript(QStringLiteral("history.forward()"));
}

void WebDocumentView::noteLoadedPage()
{
    // The engine may set a new page's zoom afresh: the reader's zoom holds for every page.
    if (!qFuzzyCompare(view_->zoomFactor(), zoom_)) {
        view_->setZoomFactor(zoom_);
    }
    const QUrl url = view_->url();
    if (passage_ && passageLoadStarted_) {
        if (url.adjusted(QUrl::RemoveFragment) == passageUrl_.adjusted(QUrl::RemoveFragment)) {
            view_->page()->runJavaScript(ShowPassageScript(ToQt(passage_->anchor), passage_->charsIn));
        }
        passage_.reset();
    }
    markHit(url);
}

void WebDocumentView::markHit(const QUrl& url)
{
    if (url.hasFragment() && !hitMark_.empty()) {
        view_->page()->runJavaScript(MarkHitScript(url.fragment(QUrl::FullyDecoded), hitMark_));
    } else {
        view_->page()->runJavaScript(MarkHitScript(QString(), {}));
    }
}
