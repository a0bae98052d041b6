// The reader window's menus, toolbar and commands.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "bookmarks/ui/frm_book_marks.h"
#include "core/platform.h"
#include "core/settings_table.h"
#include "core/skip_on_failure.h"
#include "core/twips.h"
#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "reader/ui/contents_splitter.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/frm_shortcuts.h"
#include "resources/resource_names.h"
#include "screens/frm_about.h"
#include "search/ui/frm_search.h"
#include "speech/ui/read_aloud.h" // read aloud

namespace {

// The designed tree and view; their top lies just below the toolbar.
constexpr int kTreeLeft = 60, kTreeTop = 480, kTreeWidth = 3495, kTreeHeight = 6255;
constexpr int kViewLeft = 3600, kViewWidth = 7335;
constexpr int kGapBelowToolbar = 2;

} // namespace

void frmMain::createMenus()
{
    for (const MenuEntry& entry : ReaderMenus()) {
        createMenu(entry);
    }
}

QMenu* frmMain::createMenu(const MenuEntry& entry, QMenu* parentMenu)
{
    QMenu* menu =
        parentMenu != nullptr ? parentMenu->addMenu(ToQt(entry.caption)) : menuBar()->addMenu(ToQt(entry.caption));
    for (const MenuItem& item : entry.items) {
        if (item.caption.empty()) {
            menu->addSeparator()->setObjectName(ToQt(item.name));
        } else if (item.command == Command::ThemeMenu) {
            QMenu* themes = createMenu(ThemeMenu(), menu);
            themes->setObjectName(ToQt(item.name));
            themes->menuAction()->setObjectName(ToQt(item.name));
            auto* group = new QActionGroup(themes);
            for (QAction* action : themes->actions()) {
                action->setCheckable(true);
                group->addAction(action);
            }
        } else {
            menu->addAction(createAction(item));
        }
    }
    return menu;
}

QAction* frmMain::createAction(const MenuItem& item)
{
    auto* action = new QAction(ToQt(item.caption), this);
    action->setObjectName(ToQt(item.name));
    QList<QKeySequence> keys;
    for (const std::string& shortcut : item.shortcuts) {
        keys << QKeySequence(ToQt(shortcut));
    }
    action->setShortcuts(keys);
    // The reader window's keys: Ctrl+B typed in the search window is not a command there.
    action->setShortcutContext(Qt::WindowShortcut);
    if (item.button) {
        action->setIcon(QIcon(ToolbarPictureResource(item.button->picture)));
        action->setIconText(ToQt(item.button->caption));
        action->setStatusTip(ToQt(item.button->description));
        // Buttons without a tooltip of their own show their description.
        action->setToolTip(ToQt(item.button->tooltip.empty() ? item.button->description : item.button->tooltip));
    }
    const Command command = item.command;
    action->setCheckable(command == Command::TextView);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    return action;
}

void frmMain::createToolBar()
{
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1_->setIconSize(QSize(24, 22));
    Toolbar1_->setAccessibleName(QStringLiteral("Commands"));
    // Shown when the window is too narrow for every button; Qt gives it no name of its own.
    if (auto* more = Toolbar1_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("More commands"));
    }
    for (const MenuItem* item : ToolbarItems()) {
        auto* action = findChild<QAction*>(ToQt(item->name), Qt::FindDirectChildrenOnly);
        Toolbar1_->addAction(action);
        if (auto* widget = Toolbar1_->widgetForAction(action)) {
            widget->setObjectName(QStringLiteral("Toolbar1_") + ToQt(item->button->key));
            widget->setAccessibleName(ToQt(item->button->caption).trimmed());
            widget->setAccessibleDescription(ToQt(item->button->description));
        }
    }
    dockBars();

    const int top = std::max(TwipsToPixels(kTreeTop), Toolbar1_->height() + kGapBelowToolbar);
    tvContents_->setGeometry(TwipsToPixels(kTreeLeft), top, TwipsToPixels(kTreeWidth), TwipsToPixels(kTreeHeight));
    ie_->setGeometry(TwipsToPixels(kViewLeft), top, TwipsToPixels(kViewWidth), TwipsToPixels(kTreeHeight));
    placeSplitter();
    // The width the user gave the contents last time; the designed one at the first start.
    if (const std::optional<int> kept = settings_.ContentsWidth()) {
        SetContentsWidth(*kept);
    }
}

void frmMain::placeSplitter()
{
    const int left = tvContents_->geometry().right() + 1;
    splContents_->setGeometry(left, tvContents_->y(), std::max(1, ie_->x() - left), tvContents_->height());
}

void frmMain::SetContentsWidth(int width)
{
    // The page keeps at least a third of the window shown, and the tree never narrows past its minimum. Before
    // the window shows, its size is not known yet: the kept width stands.
    const int gap = TwipsToPixels(kViewLeft - kTreeLeft - kTreeWidth);
    const int widest =
        isVisible() ? std::max(kMinContentsWidth, client_->width() * 2 / 3 - tvContents_->x()) : kMaxContentsWidth;
    const int wanted = std::clamp(width, kMinContentsWidth, std::min(widest, kMaxContentsWidth));
    const int viewRight = ie_->geometry().right();
    tvContents_->resize(wanted, tvContents_->height());
    ie_->move(tvContents_->x() + wanted + gap, ie_->y());
    ie_->resize(std::max(1, viewRight + 1 - ie_->x()), ie_->height());
    Form_Resize();
    placeSplitter();
}

void frmMain::RunCommand(Command command)
{
    switch (command) {
    case Command::Print:
        SkipOnFailure([&] { PrintCurrentPage(false); });
        break;
    case Command::PrintPreview:
        SkipOnFailure([&] { PrintCurrentPage(true); });
        break;
    case Command::Exit:
        Exit();
        break;
    case Command::ZoomIn:
        Zoom(ZoomInFrom(zoomPercent_));
        break;
    case Command::ZoomOut:
        Zoom(ZoomOutFrom(zoomPercent_));
        break;
    case Command::ZoomReset:
        Zoom(kDefaultZoomPercent);
        break;
    case Command::Find:
        ie_->OpenFindBar();
        break;
    case Command::Back:
        ie_->GoBack();
        break;
    case Command::Forward:
        ie_->GoForward();
        break;
    case Command::NextSection:
        SkipOnFailure([&] { ShowNeighbourSection(+1); });
        break;
    case Command::PreviousSection:
        SkipOnFailure([&] { ShowNeighbourSection(-1); });
        break;
    case Command::ContinueReading:
        SkipOnFailure([&] { ContinueReading(); });
        break;
    case Command::TextView:
        SkipOnFailure([&] {
            ChooseReadingView(readingView_ == ReadingView::Text ? ReadingView::Page : ReadingView::Text, true);
        });
        break;
    case Command::ReadAloud: // read aloud
        readAloud_->Toggle();
        break;
    case Command::Search:
        showOwnedWindow(search_, [this] { return new frmSearch(*this, this); });
        break;
    case Command::Bookmark:
        showOwnedWindow(bookmarks_, [this] { return new frmBookMarks(*this, this); });
        break;
    case Command::KeyboardShortcuts:
        showOwnedWindow(shortcuts_, [this] { return new frmShortcuts(this); });
        break;
    case Command::About:
        showOwnedWindow(about_, [this] { return new frmAbout(this); });
        break;
    case Command::Feedback:
        Feedback();
        break;
    case Command::ThemeBook:
    case Command::ThemeSepia:
    case Command::ThemeDark:
    case Command::ThemeSystem:
        SkipOnFailure([&] { ChooseTheme(*ThemeOfCommand(command)); });
        break;
    case Command::ThemeMenu:
    case Command::None:
        break;
    }
}

void frmMain::showOwnedWindow(QPointer<QWidget>& window, const std::function<QWidget*()>& load)
{
    if (window.isNull()) {
        window = load();
        if (window.isNull()) {
            return;
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void frmMain::ShowNeighbourSection(int step)
{
    // From the section shown; with the results page shown, from the section read before it.
    std::optional<int> section = Shown().section;
    if (!section && lastRead_) {
        section = lastRead_->section;
    }
    if (const std::optional<int> next = NeighbourSection(section, step, static_cast<int>(contents_.size()))) {
        showPlace(BookPlace{*next, std::nullopt, std::nullopt});
    }
}

void frmMain::PrintCurrentPage(bool preview)
{
    std::optional<std::string> location;
    SkipOnFailure([&] { location = ie_->LocationURL(); });
    std::optional<int> selectedIndex;
    if (QTreeWidgetItem* selected = tvContents_->SelectedItem()) {
        selectedIndex = ContentsTree::Index(selected);
    }
    // The request goes to the view as a print, never as a page to show: the reader's idea of the page shown
    // does not change.
    if (std::optional<PrintRequest> request =
            PrintChoice(location, selectedIndex, Shown().section, Config().VivodeFileName())) {
        request->preview = preview;
        ie_->PrintPage(PrintAddress(Config(), *request), preview);
    }
}

void frmMain::Feedback()
{
    const MessageAnswer answer =
        ThePlatform().messages->Show(kFeedbackQuestion, kFeedbackTitle, MessageIcon::None, MessageButtons::YesNoCancel);
    if (answer != MessageAnswer::Yes) {
        return;
    }
    if (!ie_->Navigate(Config().URLFeedback(), "_blank")) {
        ShowMessage(std::string(kBrowserFailedMessage) + Config().URLFeedback(), MessageIcon::Critical);
    }
}

void frmMain::Exit()
{
    if (exiting_) {
        return;
    }
    exiting_ = true;
    // Every other window closes with the reader (a running search ends with its window), then the program
    // ends as soon as the handler that is running returns to the event loop.
    SkipOnFailure([&] { RememberReading(); });
    hide();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isVisible()) {
            window->close();
        }
    }
    QCoreApplication::quit();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The close box does what Exit does.
    event->accept();
    Exit();
}
