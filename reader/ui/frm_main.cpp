#include "reader/ui/frm_main.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "core/book_place.h"
#include "core/platform.h"
#include "core/regular_file.h"
#include "core/skip_on_failure.h"
#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "core/ui/start_notices.h"
#include "core/ui/window_placement.h"
#include "reader/contents_table.h"
#include "reader/layout.h"
#include "reader/navigation_policy.h"
#include "reader/shown_page.h"
#include "reader/ui/contents_splitter.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/read_aloud_hookup.h" // read aloud
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/section_text_view.h"
#include "reader/ui/web_document_view.h"
#include "resources/resource_names.h"
#include "search/search_keyword.h"

namespace {

// The designed bars and client area, in twips.
constexpr int kToolbarHeight = 450;
constexpr int kStatusHeight = 495;
constexpr int kClientWidth = 10980, kClientHeight = 7560;
// How often the place read is looked at: a killed program loses less than a second of reading, and a long
// scroll writes the settings a few times, not once per step.
constexpr int kKeepPlaceDelayMs = 500;

} // namespace

frmMain::frmMain(QWidget* parent, const DocumentViewFactory& makeView) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("The Vivode Raruvazudu, Vodiduva (Revised by Doduvi)"));
    setWindowIcon(ApplicationIcon());
    createControls(makeView);
    createMenus();
    createToolBar();
    readAloud_ = AttachReadAloud(*this, [this] { return textShown(); }); // read aloud
    restoreReading();
    Form_Load();
    QAccessible::installActivationObserver(this);
}

frmMain::~frmMain()
{
    QAccessible::removeActivationObserver(this);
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
    splContents_ = new ContentsSplitter(client_);
    ie_ = makeView ? makeView(client_) : new WebDocumentView(client_);
    ie_->setParent(client_);
    ie_->setObjectName(QStringLiteral("ie"));
    ie_->setAccessibleName(QStringLiteral("Book"));
    ie_->setAccessibleDescription(QStringLiteral("The text of the section chosen in the contents"));
    // Over the page, inside its widget: it takes the page's place and size, and the page keeps loading behind it.
    txtSection_ = new SectionTextView(ie_);
    txtSection_->hide();
    // The page's own part of the view: the bars under it (find, read aloud) stay in sight below the text.
    if (ie_->layout() != nullptr && ie_->layout()->count() > 0 && ie_->layout()->itemAt(0)->widget() != nullptr) {
        pageArea_ = ie_->layout()->itemAt(0)->widget();
    } else {
        pageArea_ = ie_;
    }
    pageArea_->installEventFilter(this);
    tvContents_->setAccessibleDescription(
        QStringLiteral("The book's topics and chapters: choose one with the arrow keys or a click to read it"));
    setAccessibleName(windowTitle());
    StatusBar1_ = new ReaderStatusBar(client_);

    client_->resize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));

    setTabOrder(tvContents_, ie_);
    setTabOrder(ie_, StatusBar1_);
    setTabOrder(StatusBar1_, Toolbar1_);

    connect(tvContents_, &ContentsTree::nodeClicked, this, &frmMain::tvContents_NodeClick);
    connect(tvContents_, &ContentsTree::nodeEntered, this, &frmMain::tvContents_NodeEnter);
    connect(splContents_, &ContentsSplitter::dragged, this,
            [this](int left) { SetContentsWidth(left - tvContents_->x()); });
    connect(splContents_, &ContentsSplitter::released, this,
            [this] { SkipOnFailure([&] { settings_.SetContentsWidth(tvContents_->width()); }); });
    connect(ie_, &DocumentViewHost::shownUrlChanged, this, &frmMain::NoteShownUrl);
    connect(ie_, &DocumentViewHost::pageShown, this, &frmMain::followPageTop);
    connect(txtSection_, &SectionTextView::linkChosen, this, &frmMain::txtSection_LinkChosen);
    connect(ie_, &DocumentViewHost::findAsked, this, [this](const QString& text, bool backward, bool typed) {
        if (textShown()) {
            txtSection_->FindText(text, backward, typed);
        }
    });
    // Queued: the box waits for the user, and the engine's signal should return first.
    connect(ie_, &DocumentViewHost::pageProcessEnded, this, &frmMain::PageProcessEnded, Qt::QueuedConnection);
    // The page tells no scrolling of its own (the engine's scroll signal stays silent here): the place at the
    // top is read twice a second and written only when it changed.
    keepTimer_ = new QTimer(this);
    keepTimer_->setInterval(kKeepPlaceDelayMs);
    connect(keepTimer_, &QTimer::timeout, this, &frmMain::keepPlaceRead);
    keepTimer_->start();
    connect(ie_, &DocumentViewHost::zoomStepAsked, this,
            [this](int direction) { RunCommand(direction > 0 ? Command::ZoomIn : Command::ZoomOut); });
    client_->installEventFilter(this);
}

void frmMain::placeTextView()
{
    txtSection_->setGeometry(pageArea_ == ie_ ? ie_->rect() : pageArea_->geometry());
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
    SkipOnFailure([&] {
        showPlace(BookPlace{0, std::nullopt, std::nullopt});
        startPage_ = true;
    });
    SkipOnFailure([&] { StatusBar1_->SetTitle(QStringLiteral("The Vivode Raruvazudu")); });
    // What went wrong while the program started, and a book page that is no file, without stopping the reading.
    std::vector<std::string> notices = TakeStartNotices();
    if (const std::string refusal = RegularFileRefusal(Config().URLPure()); !refusal.empty()) {
        notices.push_back("The book cannot be shown: " + refusal);
    }
    if (!notices.empty()) {
        QStringList texts;
        for (const std::string& notice : notices) {
            texts << ToQt(notice);
        }
        StatusBar1_->SetNotice(ReaderStatusBar::Notice::Failure, texts.join(QStringLiteral("  |  ")));
    }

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
    SkipOnFailure([&] { showPlace(BookPlace{section, std::nullopt, std::nullopt}); });
    SkipOnFailure([&] { StatusBar1_->SetTitle(node->text(0)); });
}

void frmMain::tvContents_NodeEnter(QTreeWidgetItem* node)
{
    const PageShown shown = Shown();
    if (shown.kind != PageShown::Kind::Book || shown.section != SectionOfNode(ContentsTree::Index(node))) {
        tvContents_NodeClick(node);
    }
    focusReading();
}

void frmMain::ShowPlace(const BookPlace& place)
{
    // Asked by a side window (Go to): the reader's keyboard is then in the text at the place.
    showPlace(place);
    focusReading();
}

void frmMain::showPlace(const BookPlace& place)
{
    // Known at once, before the view has begun to load: an Add right after Go to records the bookmark's page.
    shown_ = AddressedPage{AddressedPage::Kind::Book, place};
    startPage_ = false;
    ie_->Navigate(PlaceAddress(Config().URLParam(), place), place.passage);
    followShownPage();
}

void frmMain::ShowResults(const std::optional<std::string>& keyword)
{
    markHitsOf(keyword);
    shown_ = AddressedPage{AddressedPage::Kind::Results, std::nullopt};
    startPage_ = false;
    ie_->Navigate(Config().URLSearch());
    followShownPage();
    // Ready for the keyboard: Tab reaches the result links, the arrows scroll.
    ie_->setFocus(Qt::OtherFocusReason);
}

void frmMain::TellNotice(const std::string& text)
{
    StatusBar1_->SetNotice(ReaderStatusBar::Notice::Failure, ToQt(text));
}

void frmMain::TellFound(const std::string& text)
{
    StatusBar1_->SetNotice(ReaderStatusBar::Notice::Search, ToQt(text));
    StatusBar1_->Announce();
}

void frmMain::PageProcessEnded(const QString& notice)
{
    StatusBar1_->SetNotice(ReaderStatusBar::Notice::Failure, notice);
    // The view is blank now; the box stands above the reader window.
    if (ShowMessage(PageStoppedQuestion(FromQt(notice)), MessageIcon::Critical, MessageButtons::YesNo) ==
        MessageAnswer::Yes) {
        StatusBar1_->SetNotice(ReaderStatusBar::Notice::Failure, QString());
        ie_->Reload();
    }
}

void frmMain::markHitsOf(const std::optional<std::string>& keyword)
{
    // The searched word comes from the search itself; a results page shown again takes the keyword kept with it,
    // unless the page on disk has changed since.
    const QFileInfo page(ToQt(Config().URLSearch()));
    const qint64 pageTime = page.lastModified().toMSecsSinceEpoch();
    std::optional<std::string> word = keyword;
    if (keyword) {
        settings_.SetLastSearch(LastSearch{*keyword, page.size(), pageTime});
    } else if (const std::optional<LastSearch> last = settings_.LastSearch();
               last && last->pageSize == page.size() && last->pageTime == pageTime) {
        word = last->keyword;
    }
    ie_->SetHitMark(word ? MarkedCharacters(MakeSearchKeyword(*word)) : std::vector<std::string>());
    hitWord_ = word ? ToQt(*word) : QString();
}

void frmMain::NoteShownUrl(const QUrl& url)
{
    const AddressedPage page = PageOfAddress(Config(), FromQt(url.fileName()), FromQt(url.query(QUrl::FullyDecoded)),
                                             FromQt(url.fragment(QUrl::FullyDecoded)));
    const bool askedByReader = page.kind == shown_.kind && page.place && shown_.place &&
                               page.place->section == shown_.place->section && !page.place->passage;
    // The view's report of a place the reader asked for carries less than the place (its passage): what the
    // reader asked stays.
    if (!askedByReader) {
        // A result link followed: the section it opens is read in the page, so the page keeps the keyboard.
        const bool fromResults = shown_.kind == AddressedPage::Kind::Results && page.kind == AddressedPage::Kind::Book;
        shown_ = page;
        if (fromResults) {
            followInText();
            if (textShown()) {
                txtSection_->MarkWordAtCaret(hitWord_);
            }
            focusReading();
        }
    }
    startPage_ = ie_->AtFirstEntry();
    followShownPage();
}

void frmMain::followShownPage()
{
    QTreeWidgetItem* node = nullptr;
    if (const std::optional<int> index = NodeFollowingPage(shown_, startPage_, contents_)) {
        node = tvContents_->NodeOfIndex(*index);
    }
    SkipOnFailure([&] { tvContents_->FollowNode(node); });
    SkipOnFailure([&] { StatusBar1_->SetTitle(node != nullptr ? node->text(0) : ToQt(kBookTitle)); });
    const std::optional<BookPlace> place = PlaceReadOf(shown_, contents_);
    if (place && (!lastRead_ || lastRead_->section != place->section || place->offset || place->passage)) {
        lastRead_ = *place;
        if (WorthKeeping(*place, startPage_)) {
            SkipOnFailure([&] { keepPlace(*place); });
        }
    }
    // read aloud: told once per page shown (the reader's request and the view's report name the same page)
    if (const PageShown shown = Shown(); shown.kind != toldReadAloud_.kind || shown.section != toldReadAloud_.section) {
        toldReadAloud_ = shown;
        TellReadAloud(readAloud_, shown);
    }
    followInText();
}

PageShown frmMain::Shown() const
{
    return ShownPageOf(shown_, contents_);
}

std::optional<ViewTop> frmMain::TopOfView()
{
    if (textShown()) {
        // The passage names the same text in both views; the page's offset is kept only beside a passage.
        const std::optional<Passage> passage = txtSection_->PassageAtTop();
        if (!passage) {
            return ViewTop{0, std::nullopt};
        }
        const std::optional<ViewTop> pageTop = ie_->TopOfView();
        return ViewTop{pageTop ? pageTop->offset : 0, passage};
    }
    return ie_->TopOfView();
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
    resizedForFrame_ = outer;
    if (splContents_ != nullptr) {
        placeSplitter();
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client_ && event->type() == QEvent::Resize) {
        dockBars();
        Form_Resize();
    } else if (watched == pageArea_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        placeTextView();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    } else if (event->type() == QEvent::ActivationChange && frameGeometry().size() != resizedForFrame_) {
        Form_Resize(); // the frame is known once the window manager has shown and activated the window
    }
}

void frmMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // The window manager frames the window after it is shown, and the rule works from the outer size: the
    // layout made before the frame was known is made again (else a band lies between page and status bar).
    if (frameGeometry().size() != resizedForFrame_) {
        Form_Resize();
    }
}

void frmMain::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        // A kept size and place count only when the window fits a screen there is now: the settings file may
        // come from other screens, or be damaged. Anything else gives the designed place, kept from now on.
        const QByteArray kept = settings_.ReaderGeometry();
        if (!restoreGeometry(kept) || !FitsAScreen(ScreenRectOf(geometry()), AvailableScreens())) {
            setWindowState(Qt::WindowNoState);
            placeOnScreen();
            if (!kept.isEmpty()) {
                // Once shown, with its real frame.
                QTimer::singleShot(0, this, [this] { settings_.SetReaderGeometry(saveGeometry()); });
            }
        } else {
            // The frame is known once the window is shown: a kept place whose frame sticks out is given up too.
            QTimer::singleShot(0, this, [this] {
                if (windowState() == Qt::WindowNoState &&
                    !FitsAScreen(ScreenRectOf(frameGeometry()), AvailableScreens())) {
                    placeOnScreen();
                    settings_.SetReaderGeometry(saveGeometry());
                }
            });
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
