#include "reader/ui/frm_main.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <algorithm>

#include "core/book_address.h"
#include "core/skip_on_failure.h"
#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_placement.h"
#include "reader/contents_table.h"
#include "reader/layout.h"
#include "reader/shown_page.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/web_document_view.h"
#include "resources/resource_names.h"

namespace {

// The designed bars and client area, in twips.
constexpr int kToolbarHeight = 450;
constexpr int kStatusHeight = 495;
constexpr int kClientWidth = 10980, kClientHeight = 7560;

} // namespace

frmMain::frmMain(QWidget* parent, const DocumentViewFactory& makeView) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("The Vivode Raruvazudu, Vodiduva (Revised by Doduvi)"));
    setWindowIcon(ApplicationIcon());
    createControls(makeView);
    createMenus();
    createToolBar();
    restoreReading();
    Form_Load();
}

void frmMain::createControls(const DocumentViewFactory& makeView)
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);

    Toolbar1_ = new QToolBar(client_);
    Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1_->setMovable(false);
    Toolbar1_->setFloatable(false);

    tvContents_ = new ContentsTree(client_);
    ie_ = makeView ? makeView(client_) : new WebDocumentView(client_);
    ie_->setParent(client_);
    ie_->setObjectName(QStringLiteral("ie"));
    ie_->setAccessibleName(QStringLiteral("Book"));
    ie_->setAccessibleDescription(QStringLiteral("The text of the section chosen in the contents"));
    tvContents_->setAccessibleDescription(
        QStringLiteral("The book's topics and chapters: choose one with the arrow keys or a click to read it"));
    setAccessibleName(windowTitle());
    StatusBar1_ = new ReaderStatusBar(client_);

    client_->resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    setTabOrder(tvContents_, ie_);
    setTabOrder(ie_, StatusBar1_);
    setTabOrder(StatusBar1_, Toolbar1_);

    connect(tvContents_, &ContentsTree::nodeClicked, this, &frmMain::tvContents_NodeClick);
    connect(ie_, &DocumentViewHost::shownUrlChanged, this, &frmMain::NoteShownUrl);
    connect(ie_, &DocumentViewHost::zoomStepAsked, this,
            [this](int direction) { RunCommand(direction > 0 ? Command::ZoomIn : Command::ZoomOut); });
    client_->installEventFilter(this);
}

void frmMain::Form_Load()
{
    std::vector<std::string> titles;
    SkipOnFailure([&] {
        QFile resource(ChapterTitlesResource());
        if (resource.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = resource.readAll();
            titles = SplitChapterTitles(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
    });
    SkipOnFailure([&] { NavigateTo(SectionAddress(Config().URLParam(), 0)); });
    SkipOnFailure([&] { StatusBar1_->SetTitle(QStringLiteral("The Vivode Raruvazudu")); });

    QHash<QString, QTreeWidgetItem*> byKey;
    contents_ = BuildContentsTable(titles);
    for (const ContentsNode& node : contents_) {
        SkipOnFailure([&] {
            QTreeWidgetItem* parentItem = byKey.value(ToQt(node.parentKey));
            auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tvContents_);
            item->setText(0, ToQt(node.text));
            item->setToolTip(0, ToQt(node.text)); // long chapter titles are cut at the tree's fixed width
            item->setIcon(0, QIcon(TreePictureResource(node.image)));
            ContentsTree::SetIndex(item, node.index);
            if (!node.key.empty()) {
                byKey.insert(ToQt(node.key), item);
            }
        });
    }
}

void frmMain::tvContents_NodeClick(QTreeWidgetItem* node)
{
    int section = 0;
    SkipOnFailure([&] { section = SectionOfNode(ContentsTree::Index(node)); });
    SkipOnFailure([&] { NavigateTo(SectionAddress(Config().URLParam(), section)); });
    SkipOnFailure([&] { StatusBar1_->SetTitle(node->text(0)); });
}

void frmMain::NavigateTo(const std::string& address)
{
    // Known at once, before the view has begun to load: an Add right after Go to records the bookmark's page.
    const AddressParts parts = PartsOfAddress(address);
    shownFile_ = parts.fileName;
    shownQuery_ = parts.query;
    noteSectionRead();
    ie_->Navigate(address);
}

void frmMain::NoteShownUrl(const QUrl& url)
{
    shownFile_ = FromQt(url.fileName());
    shownQuery_ = FromQt(url.query(QUrl::FullyDecoded));
    noteSectionRead();
}

PageShown frmMain::Shown() const
{
    return ShownPageOf(shownFile_, shownQuery_, contents_, Config());
}

std::optional<int> frmMain::ScrollTop()
{
    return ie_->ScrollTop();
}

void frmMain::dockBars()
{
    const int width = client_->width();
    Toolbar1_->setGeometry(0, 0, width, std::max(TwipsToPixels(kToolbarHeight), Toolbar1_->sizeHint().height()));
    StatusBar1_->setGeometry(0, client_->height() - TwipsToPixels(kStatusHeight), width, TwipsToPixels(kStatusHeight));
}

void frmMain::Form_Resize()
{
    // The rule works in twips from the window's outer size; what it sets is kept inside the client area.
    const QSize outer = frameGeometry().size();
    SkipOnFailure([&] { ie_->move(ie_->x(), tvContents_->y()); });
    const ResizeResult sizes = ComputeResize(
        static_cast<float>(outer.width() * kTwipsPerPixel), static_cast<float>(outer.height() * kTwipsPerPixel),
        static_cast<float>(tvContents_->width() * kTwipsPerPixel),
        static_cast<float>(StatusBar1_->height() * kTwipsPerPixel), static_cast<float>(ie_->y() * kTwipsPerPixel));
    if (sizes.ieWidth) {
        SkipOnFailure([&] {
            const int wanted = static_cast<int>(*sizes.ieWidth / kTwipsPerPixel + 0.5f);
            ie_->resize(std::max(1, std::min(wanted, client_->width() - ie_->x())), ie_->height());
        });
    }
    if (sizes.ieHeight) {
        SkipOnFailure([&] {
            const int wanted = (*sizes.ieHeight + kTwipsPerPixel / 2) / kTwipsPerPixel;
            ie_->resize(ie_->width(), std::max(1, std::min(wanted, StatusBar1_->y() - ie_->y())));
            tvContents_->resize(tvContents_->width(), ie_->height());
        });
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize) {
        dockBars();
        Form_Resize();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void frmMain::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        if (!restoreGeometry(QSettings().value(QStringLiteral("reader/geometry")).toByteArray())) {
            placeOnScreen();
        }
    }
    QMainWindow::showEvent(event);
}

void frmMain::placeOnScreen()
{
    // A reader window sized for reading: most of the screen, centred, never larger than the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const int width =
        std::clamp(available.width() * 4 / 5, std::min(TwipsToPixels(kClientWidth), available.width()), 1400);
    const int height =
        std::clamp(available.height() * 17 / 20, std::min(TwipsToPixels(kClientHeight), available.height()), 1000);
    resize(width, height);
    MoveCentredOn(this, available);
}
