#include "reader/ui/web_document_view.h"

#include <QChildEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>
#include <utility>

#include "core/document_view.h"
#include "core/ui/qt_text.h"
#include "reader/commands.h"
#include "reader/ui/local_only_page.h"
#include "reader/ui/page_printer.h"
#include "reader/ui/page_context_menu.h"

namespace {

// How long ScrollTop waits for the page's answer before giving up.
constexpr int kScrollTopWaitMs = 2000;

// Reads the offset from the page itself: the engine's own scroll position lags behind the page.
const QString kScrollTopScript = QStringLiteral(
    "(function(){var y=window.scrollY||document.documentElement.scrollTop||"
    "(document.body?document.body.scrollTop:0)||0;return Math.round(y);})()");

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
    layout->addWidget(view_);
    // The profile belongs to this widget, which outlives the engine view and its page.
    view_->setPage(new LocalOnlyPage(LocalOnlyPage::MakeLocalProfile(this), view_));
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
