#include "reader/ui/page_context_menu.h"

#include <QAction>
#include <QMenu>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

void ShowPageContextMenu(QWebEngineView* view, const QPoint& at)
{
    auto* menu = new QMenu(view);
    menu->setObjectName(QStringLiteral("pageMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QWebEnginePage* page = view->page();
    if (page->history()->canGoBack()) {
        menu->addAction(page->action(QWebEnginePage::Back));
    }
    if (page->history()->canGoForward()) {
        menu->addAction(page->action(QWebEnginePage::Forward));
    }
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
    menu->addAction(page->action(QWebEnginePage::Copy));
    menu->addAction(page->action(QWebEnginePage::SelectAll));
    menu->popup(view->mapToGlobal(at));
}
