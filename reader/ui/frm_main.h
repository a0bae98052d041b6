#pragma once
#include <QMainWindow>
#include <functional>
#include <optional>

#include "core/configuration.h"

class ContentsTree;
class DocumentViewHost;
class QToolBar;
class QTreeWidgetItem;
class ReaderStatusBar;

// Makes the reader's document view; tests pass a recording fake.
using DocumentViewFactory = std::function<DocumentViewHost*(QWidget* parent)>;

// The reader window: contents tree, document view, toolbar and status bar. Creating it runs its load:
// the tree is built and section 0 of the book is requested.
class frmMain final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)
public:
    explicit frmMain(QWidget* parent = nullptr, const DocumentViewFactory& makeView = {});

    ContentsTree* tvContents() const { return tvContents_; }
    DocumentViewHost* ie() const { return ie_; }
    ReaderStatusBar* StatusBar1() const { return StatusBar1_; }
    QToolBar* Toolbar1() const { return Toolbar1_; }
    const Configuration& Config();

    // Handlers, public so that tests drive them as the platform would.
    void Form_Resize();
    void tvContents_NodeClick(QTreeWidgetItem* node);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void createControls(const DocumentViewFactory& makeView);
    void dockBars();
    void placeOnScreen();

    QWidget* client_ = nullptr;
    QToolBar* Toolbar1_ = nullptr;
    ContentsTree* tvContents_ = nullptr;
    DocumentViewHost* ie_ = nullptr;
    ReaderStatusBar* StatusBar1_ = nullptr;
    std::optional<Configuration> config_;
    bool placed_ = false;
};
