#pragma once
#include <QAccessible>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>

#include "core/configuration.h"
#include "core/reader_link.h"
#include "core/ui/reader_settings.h"
#include "reader/commands.h"
#include "reader/contents_table.h"

class ContentsSplitter;
class ContentsTree;
class DocumentViewHost;
class QAction;
class QMenu;
class QToolBar;
class QTreeWidgetItem;
class QTimer;
class QUrl;
class ReadAloud; // read aloud
class ReaderStatusBar;
class SectionTextView;

// Makes the reader's document view; tests pass a recording fake.
using DocumentViewFactory = std::function<DocumentViewHost*(QWidget* parent)>;

// The reader window: menus, toolbar, contents tree, document view and status bar. Creating it runs its load:
// the tree is built and section 0 of the book is requested. The search, bookmark and about windows it opens
// are its own; the first two reach it through ReaderLink.
class frmMain final : public QMainWindow, public ReaderLink, private QAccessible::ActivationObserver {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)
public:
    explicit frmMain(QWidget* parent = nullptr, const DocumentViewFactory& makeView = {});
    ~frmMain() override;

    ContentsTree* tvContents() const { return tvContents_; }
    ContentsSplitter* splContents() const { return splContents_; }
    DocumentViewHost* ie() const { return ie_; }
    // The text view over the page (View > Text View); hidden while the page view is chosen or no section shows.
    SectionTextView* txtSection() const { return txtSection_; }
    ReaderStatusBar* StatusBar1() const { return StatusBar1_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    const Configuration& Config() const override { return config_; }

    // The windows the commands opened, while they are loaded.
    QWidget* SearchWindow() const { return search_; }
    QWidget* BookmarkWindow() const { return bookmarks_; }
    QWidget* AboutWindow() const { return about_; }
    QWidget* ShortcutsWindow() const { return shortcuts_; }

    // Handlers, public so that tests drive them as the platform would.
    void Form_Resize();
    // The contents pane's width, as the splitter sets it: the view moves beside it and the resize rule runs.
    void SetContentsWidth(int width);
    void tvContents_NodeClick(QTreeWidgetItem* node);
    void RunCommand(Command command);

    // ReaderLink: what the search and bookmark windows do with the reader.
    void ShowPlace(const BookPlace& place) override;
    void ShowResults(const std::optional<std::string>& keyword) override;
    PageShown Shown() const override;
    std::optional<ViewTop> TopOfView() override;
    void TellNotice(const std::string& text) override;
    void TellFound(const std::string& text) override;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void Form_Load();
    void createControls(const DocumentViewFactory& makeView);
    void createMenus();
    QMenu* createMenu(const MenuEntry& entry, QMenu* parentMenu = nullptr);
    QAction* createAction(const MenuItem& item);
    void createToolBar();
    void dockBars();
    void placeSplitter();
    void placeOnScreen();

    void PrintCurrentPage(bool preview);
    void ShowNeighbourSection(int step);
    // Return on a contents node: the node's section shows (unless it is shown already) and the page takes the
    // focus, ready for reading by keyboard.
    void tvContents_NodeEnter(QTreeWidgetItem* node);
    void Feedback();
    void Zoom(int percent);
    // The theme chosen: kept, applied to the windows and the view, and checked in View > Theme.
    void ChooseTheme(Theme chosen);
    void showTheme(Theme chosen);
    void ContinueReading();
    // Shows the book in the text view or the page view; kept: the choice is the user's and is kept for later starts.
    void ChooseReadingView(ReadingView view, bool kept);
    // The text view follows what the view shows: the book's section shown (at the place asked), or nothing.
    void followInText();
    // The text view moves to the passage the page put at its top (a step back or forward restores one).
    void followPageTop();
    // A link chosen in the text view is followed by the reader, through the page.
    void txtSection_LinkChosen(const QUrl& url);
    // Whether the text view stands over the page now.
    bool textShown() const;
    void placeTextView();
    // The keyboard goes to what shows the book: the text view, or the page.
    void focusReading();
    void showPlace(const BookPlace& place);
    // A screen reader started (or ended) while the program runs: the text view is chosen for it, unless the
    // user has chosen a view.
    void accessibilityActiveChanged(bool active) override;
    // Keeps the place read and the window's size and position for the next start.
    void RememberReading();
    void restoreReading();
    // Keeps the place at the top of the view as the one read last, without waiting for the page.
    void keepPlaceRead();
    void keepPlace(const BookPlace& place);
    void Exit();
    void showOwnedWindow(QPointer<QWidget>& window, const std::function<QWidget*()>& load);
    // The view shows another page: the tree, the title panel and the place read follow it.
    void NoteShownUrl(const QUrl& url);
    void followShownPage();
    void markHitsOf(const std::optional<std::string>& keyword);
    // The page's render process ended (crashed, killed, out of memory): says so and offers to open it again.
    void PageProcessEnded(const QString& notice);

    QWidget* client_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    ContentsTree* tvContents_ = nullptr;
    ContentsSplitter* splContents_ = nullptr;
    QSize resizedForFrame_; // the outer size the resize rule last ran for
    DocumentViewHost* ie_ = nullptr;
    SectionTextView* txtSection_ = nullptr;
    QWidget* pageArea_ = nullptr; // the part of the view the page takes, which the text view covers
    ReadingView readingView_ = ReadingView::Page;
    std::optional<BookPlace> textPlace_; // the place the text view was last put at
    QString hitWord_;                    // the searched word of the results page shown last
    ReaderStatusBar* StatusBar1_ = nullptr;
    const Configuration config_;         // from the program's facts when the window is made
    std::vector<ContentsNode> contents_; // the tree as built: titles of the sections shown
    AddressedPage shown_;                // what the view shows
    bool startPage_ = true;              // the page shown is the one shown at start
    QPointer<QWidget> search_;
    QPointer<QWidget> bookmarks_;
    QPointer<QWidget> about_;
    QPointer<QWidget> shortcuts_;
    ReaderSettings settings_;
    int zoomPercent_ = 100;
    std::optional<BookPlace> lastRead_; // the book's section shown last, kept when a results page follows
    QTimer* keepTimer_ = nullptr;       // groups the writes of the place read while the page scrolls
    bool placed_ = false;
    bool exiting_ = false;
    ReadAloud* readAloud_ = nullptr; // read aloud: reader/ui/read_aloud_hookup.h
    PageShown toldReadAloud_;        // read aloud: the page it was told of last
};
