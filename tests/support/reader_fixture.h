#pragma once
#include <QAction>
#include <QTreeWidget>
#include <memory>

#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "tests/support/fake_document_view.h"

// The reader window with a fake view, for the window tests. Make the test's FakePlatform first.
struct Reader {
    FakeDocumentView* view = nullptr;
    std::unique_ptr<frmMain> window;
    int nodesAtFirstNavigation = -1; // the contents' top-level nodes when the window first navigated

    Reader()
    {
        window = std::make_unique<frmMain>(nullptr, [this](QWidget* parent) {
            view = new FakeDocumentView(parent);
            view->onNavigate = [this, parent](const std::string&) {
                if (nodesAtFirstNavigation < 0) {
                    auto* tree = parent->findChild<QTreeWidget*>(QStringLiteral("tvContents"));
                    nodesAtFirstNavigation = tree ? tree->topLevelItemCount() : -2;
                }
            };
            return view;
        });
    }

    QTreeWidgetItem* node(int index) const { return window->tvContents()->NodeOfIndex(index); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};
