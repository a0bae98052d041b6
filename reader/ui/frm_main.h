#pragma once
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>

#include "core/configuration.h"
#include "reader/commands.h"

class ContentsTree;
class DocumentViewHost;
class QToolBar;
class QTreeWidgetItem;
class ReaderStatusBar;
class frmMain;

// Makes the reader's document view; tests pass a recording fake.
using DocumentViewFactory = std::function<DocumentViewHost*(QWidget* parent)>;

// Loads the windows that the commands open, owned by the reader window.
struct ReaderWindowFactories {
    std::function<QWidget*(frmMain& owner)> search;
    std::function<QWidget*(frmMain& owner)> bookmarks;
    std::function<QWidget*(frmMain& owner)> about;
};

// The reader window: menus, toolbar, contents tree, document view and status bar. Creating it runs its load:
// the tree is built and section 0 of the book is requested.
class frmMain final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)
public:
    explicit frmMain(QWidget* parent = nullptr, const DocumentViewFactory& makeView = {},
                     ReaderWindowFactories windows = {});

    ContentsTree* tvContents() const { return tvContents_; }
    DocumentViewHost* ie() const { return ie_; }
    ReaderStatusBar* StatusBar1() const { return StatusBar1_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    const Configuration& Config();

    // The windows the commands opened, while they are loaded.
    QWidget* SearchWindow() const { return search_; }
    QWidget* BookmarkWindow() const { return bookmarks_; }
    QWidget* AboutWindow() const { return about_; }

    // Handlers, public so that tests drive them as the platform would.
    void Form_Resize();
    void tvContents_NodeClick(QTreeWidgetItem* node);
    void Toolbar1_ButtonClick(const QString& key);
    void RunCommand(Command command);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void createControls(const DocumentViewFactory& makeView);
    void createMenus();
    void createToolBar();
    void dockBars();
    void placeOnScreen();

    void PrintCurrentPage();
    void PrintPreview();
    void Feedback();
    void Exit();
    void showOwnedWindow(QPointer<QWidget>& window, const std::function<QWidget*(frmMain&)>& load);

    QWidget* client_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    ContentsTree* tvContents_ = nullptr;
    DocumentViewHost* ie_ = nullptr;
    ReaderStatusBar* StatusBar1_ = nullptr;
    std::optional<Configuration> config_;
    ReaderWindowFactories factories_;
    QPointer<QWidget> search_;
    QPointer<QWidget> bookmarks_;
    QPointer<QWidget> about_;
    bool placed_ = false;
    bool exiting_ = false;
};
