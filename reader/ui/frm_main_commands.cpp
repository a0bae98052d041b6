// The reader window's menus, toolbar and commands.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "bookmarks/ui/frm_book_marks.h"
#include "core/platform.h"
#include "core/skip_on_failure.h"
#include "core/twips.h"
#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/web_document_view.h"
#include "resources/resource_names.h"
#include "screens/frm_about.h"
#include "search/ui/frm_search.h"

namespace {

// The designed tree and view; their top lies just below the toolbar.
constexpr int kTreeLeft = 60, kTreeTop = 480, kTreeWidth = 3495, kTreeHeight = 6255;
constexpr int kViewLeft = 3600, kViewWidth = 7335;
constexpr int kGapBelowToolbar = 2;

const char* const kKeyProperty = "toolbarKey";

} // namespace

void frmMain::createMenus()
{
    for (const MenuSpec& menuSpec : ReaderMenus()) {
        QMenu* menu = menuBar()->addMenu(ToQt(menuSpec.caption));
        for (const MenuItemSpec& item : menuSpec.items) {
            QAction* action = item.caption.empty() ? menu->addSeparator() : menu->addAction(ToQt(item.caption));
            action->setObjectName(ToQt(item.name));
            if (!item.shortcut.empty()) {
                action->setShortcut(QKeySequence(ToQt(item.shortcut)));
                // The reader window's keys: Ctrl+B typed in the search window is not a command there.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            if (item.command != Command::None) {
                const Command command = item.command;
                connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
            }
        }
    }
}

void frmMain::createToolBar()
{
    Toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar1_->setIconSize(QSize(24, 22));
    Toolbar1_->setAccessibleName(QStringLiteral("Commands"));
    for (const ToolbarButtonSpec& button : ToolbarButtons()) {
        QAction* action = Toolbar1_->addAction(QIcon(ToolbarPictureResource(button.picture)), ToQt(button.caption));
        action->setObjectName(QStringLiteral("Toolbar1_") + ToQt(button.key));
        action->setProperty(kKeyProperty, ToQt(button.key));
        action->setStatusTip(ToQt(button.description));
        // Buttons without a tooltip of their own show their description.
        action->setToolTip(ToQt(button.tooltip.empty() ? button.description : button.tooltip));
        if (auto* widget = Toolbar1_->widgetForAction(action)) {
            widget->setAccessibleName(ToQt(button.caption).trimmed());
            widget->setAccessibleDescription(ToQt(button.description));
        }
        connect(action, &QAction::triggered, this,
                [this, action] { Toolbar1_ButtonClick(action->property(kKeyProperty).toString()); });
    }
    dockBars();

    const int top = std::max(TwipsToPixels(kTreeTop), Toolbar1_->height() + kGapBelowToolbar);
    tvContents_->setGeometry(TwipsToPixels(kTreeLeft), top, TwipsToPixels(kTreeWidth), TwipsToPixels(kTreeHeight));
    ie_->setGeometry(TwipsToPixels(kViewLeft), top, TwipsToPixels(kViewWidth), TwipsToPixels(kTreeHeight));
}

void frmMain::Toolbar1_ButtonClick(const QString& key)
{
    SkipOnFailure([&] {
        const Command command = ToolbarCommand(FromQt(key));
        if (command != Command::None) {
            RunCommand(command);
        }
    });
}

void frmMain::RunCommand(Command command)
{
    switch (command) {
    case Command::Print:
        SkipOnFailure([&] { PrintCurrentPage(); });
        break;
    case Command::PrintPreview:
        SkipOnFailure([&] { PrintPreview(); });
        break;
    case Command::Exit:
        Exit();
        break;
    case Command::Search:
        showOwnedWindow(search_, [this] { return new frmSearch(*this, this); });
        break;
    case Command::Bookmark:
        showOwnedWindow(bookmarks_, [this] { return new frmBookMarks(*this, this); });
        break;
    case Command::About:
        showOwnedWindow(about_, [this] { return new frmAbout(this); });
        break;
    case Command::Feedback:
        Feedback();
        break;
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

void frmMain::PrintCurrentPage()
{
    std::optional<std::string> location;
    SkipOnFailure([&] { location = ie_->LocationURL(); });
    std::optional<int> selectedIndex;
    if (QTreeWidgetItem* selected = tvContents_->SelectedItem()) {
        selectedIndex = ContentsTree::Index(selected);
    }
    if (const auto address = PrintAddress(location, selectedIndex, Shown().section, Config())) {
        NavigateTo(*address);
    }
}

void frmMain::PrintPreview()
{
    // The same request as Print: the page still asks to print itself, and is answered with the preview.
    auto* view = qobject_cast<WebDocumentView*>(ie_);
    if (view != nullptr) {
        view->setPreviewNextPrint(true);
    }
    PrintCurrentPage();
    if (view != nullptr) {
        view->setPreviewNextPrint(false); // nothing asked to print: the next Print shows its dialog
    }
}

void frmMain::Feedback()
{
    const MessageAnswer answer = ThePlatform().messages->Show(kFeedbackQuestion, kFeedbackTitle, MessageIcon::None,
                                                              MessageButtons::YesNoCancel);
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
