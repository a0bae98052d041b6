#include "reader/ui/web_document_view.h"

#include <QChildEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <QWheelEvent>
#include <memory>
#include <utility>

#include "core/document_view.h"
#include "core/ui/qt_text.h"
#include "reader/commands.h"
#include "reader/reading_comforts.h"
#include "reader/ui/find_bar.h"
#include "reader/ui/local_only_page.h"
#include "reader/ui/page_context_menu.h"
#include "reader/ui/page_printer.h"

namespace {

// How long ScrollTop waits for the page's answer before giving up.
constexpr int kScrollTopWaitMs = 2000;

// Reads the offset from the page itself: the engine's own scroll position lags behind the page.
const QString kScrollTopScript =
    QStringLiteral("(function(){var y=window.scrollY||document.documentElement.scrollTop||"
                   "(document.body?document.body.scrollTop:0)||0;return Math.round(y);})()");

// The searched word in a results page's summary, or null on any other page.
const QString kSummaryScript =
    QStringLiteral("(function(){var s=document.querySelector('p.summary');return s?s.textContent:null;})()");

// Marks the first match of the searched word (%2, JSON) in the line of the anchor (%1, JSON) a result
// link leads to. The page does not scroll: the view stays at the hit's line. True when a match was marked.
const QString kMarkHitScript = QStringLiteral(R"JS((function(name, word){
  var anchor = document.getElementsByName(name)[0];
  if (!anchor || !word) { return false; }
  var line = anchor;
  while (line.parentElement && window.getComputedStyle(line).display === 'inline') { line = line.parentElement; }
  var wanted = word.toLowerCase();
  var walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
  var started = false;
  for (var node = walker.nextNode(); node; node = walker.nextNode()) {
    if (!started && !(anchor.compareDocumentPosition(node) & Node.DOCUMENT_POSITION_FOLLOWING) && !anchor.contains(node)) { continue; }
    started = true;
    var at = node.data.toLowerCase().indexOf(wanted);
    if (at < 0) { continue; }
    var hit = node.splitText(at);
    hit.splitText(word.length);
    var mark = document.createElement('mark');
    mark.id = 'vivodeHit';
    hit.parentNode.replaceChild(mark, hit);
    mark.appendChild(hit);
    return true;
  }
  return false;
})(%1, %2))JS");

// Keeps each page's scroll offset in its history entry, and puts it back when Back or Forward returns to the
// entry, once the page has done its own scrolling (a bookmark's offset, a result's anchor).
const QString kKeepOffsetScript = QStringLiteral(R"JS((function(){
  if (window.history.scrollRestoration) { window.history.scrollRestoration = 'manual'; }
  var state = window.history.state;
  var kept = state && typeof state.vivodeScroll === 'number' ? state.vivodeScroll : null;
  function keep() {
    try { window.history.replaceState({vivodeScroll: Math.round(window.scrollY)}, ''); } catch (e) { }
  }
  var timer = null;
  window.addEventListener('scroll', function () { clearTimeout(timer); timer = setTimeout(keep, 50); });
  window.addEventListener('pagehide', keep);
  if (kept === null) { return; }
  var tries = 0;
  (function restore() {
    if (window.vivodeReady === true || ++tries > 100) { window.scrollTo(0, kept); return; }
    setTimeout(restore, 30);
  })();
})())JS");

// A JavaScript string literal of the text.
QString JsString(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"')) {
            quoted += QLatin1Char('\\');
            quoted += c;
        } else if (c.unicode() < 0x20 || c == QChar(0x2028) || c == QChar(0x2029)) {
            quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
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
    keepOffset.setName(QStringLiteral("keepOffset"));
    keepOffset.setSourceCode(kKeepOffsetScript);
    keepOffset.setInjectionPoint(QWebEngineScript::DocumentReady);
    keepOffset.setWorldId(QWebEngineScript::MainWorld);
    view_->page()->scripts().insert(keepOffset);
    layout->addWidget(findBar_);
    connect(view_, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (ok) {
            noteLoadedPage();
        }
    });
    view_->setObjectName(QStringLiteral("ieEngine"));
    view_->installEventFilter(this);
    setFocusProxy(view_);
    connect(view_, &QWebEngineView::urlChanged, this, &DocumentViewHost::shownUrlChanged);
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowPageContextMenu(view_, at); });
    printer_ = new PagePrinter(view_->page()->profile(), this);
    connect(view_, &QWebEngineView::printRequested, this,
            [this] { printer_->answer(view_->page(), PagePrinter::Answer::Dialog); });
    // A link in a page can lead to a local file that is missing too (a results page of a moved book).
    connect(view_->page(), &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() != kLoadAbortedCode) {
            showProblemInstead(info.url());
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

void WebDocumentView::Navigate(const std::string& address)
{
    const SplitAddressResult parts = SplitAddress(address);
    QUrl url = QUrl::fromLocalFile(ToQt(parts.path));
    if (parts.hasQuery) {
        url.setQuery(ToQt(parts.query));
    }
    if (parts.hasQuery && AsksToPrint(parts.query)) {
        const bool preview = std::exchange(previewNextPrint_, false);
        printer_->load(url, preview ? PagePrinter::Answer::Preview : PagePrinter::Answer::Dialog);
        return;
    }
    if (!showProblemInstead(url)) {
        view_->setUrl(url);
    }
}

bool WebDocumentView::showProblemInstead(const QUrl& url)
{
    if (!url.isLocalFile()) {
        return false;
    }
    const QString path = url.toLocalFile();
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

std::optional<int> WebDocumentView::ScrollTop()
{
    // The answer may come after we stopped waiting: the callback keeps its own state alive.
    struct Answer {
        std::optional<int> offset;
        bool arrived = false;
        QEventLoop wait;
    };
    auto answer = std::make_shared<Answer>();
    view_->page()->runJavaScript(kScrollTopScript, [answer](const QVariant& value) {
        bool isNumber = false;
        const int y = value.toInt(&isNumber);
        if (isNumber) {
            answer->offset = y;
        }
        answer->arrived = true;
        answer->wait.quit();
    });
    if (!answer->arrived) {
        QTimer::singleShot(kScrollTopWaitMs, &answer->wait, &QEventLoop::quit);
        answer->wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return answer->offset;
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

void WebDocumentView::SetZoomFactor(double factor)
{
    zoom_ = factor;
    view_->setZoomFactor(factor);
}

void WebDocumentView::OpenFindBar()
{
    findBar_->Open();
}

void WebDocumentView::GoBack()
{
    view_->back();
}

void WebDocumentView::GoForward()
{
    view_->forward();
}

void WebDocumentView::noteLoadedPage()
{
    // The engine may set a new page's zoom afresh: the reader's zoom holds for every page.
    if (!qFuzzyCompare(view_->zoomFactor(), zoom_)) {
        view_->setZoomFactor(zoom_);
    }
    const QUrl url = view_->url();
    view_->page()->runJavaScript(kSummaryScript, [this, url](const QVariant& summary) {
        if (summary.typeId() == QMetaType::QString && view_->url() == url) {
            searchedWord_ = ToQt(KeywordOfSummary(FromQt(summary.toString())));
        }
    });
    if (url.hasFragment() && !searchedWord_.isEmpty()) {
        view_->page()->runJavaScript(
            kMarkHitScript.arg(JsString(url.fragment(QUrl::FullyDecoded)), JsString(searchedWord_)));
    }
}
