/*
 * Pops up the page's context menu at a point in view coordinates: Back and Forward only when the
 * history allows them, then the engine's Copy and Select All.
 */
#include "reader/ui/page_context_menu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineView>

void ShowPageContextMenu(QWebEngineView* view, const QPoint& at)
{
    auto* menu = new QMenu(view);
    menu->setObjectName(QStringLiteral("pageMenu"));
    // Owned by the view and deleted once closed, so menus from repeated calls do not pile up.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QWebEnginePage* page = view->page();
    // The history decides, not the engine's own Back and Forward actions: their enabled state can lag.
    if (page->history()->canGoBack()) {
        QAction* back = menu->addAction(QIcon::fromTheme(QStringLiteral("go-previous")), QStringLiteral("&Back"));
        QObject::connect(back, &QAction::triggered, view, &QWebEngineView::back);
    }
    if (page->history()->canGoForward()) {
        QAction* forward = menu->addAction(QIcon::fromTheme(QStringLiteral("go-next")), QStringLiteral("&Forward"));
        QObject::connect(forward, &QAction::triggered, view, &QWebEngineView::forward);
    }
    // The separator follows Back or Forward only, so the menu never opens with a line.
    if (!menu->isEmpty()) {
        menu->addSeparator();
    }
    menu->addAction(page->action(QWebEnginePage::Copy));
    menu->addAction(page->action(QWebEnginePage::SelectAll));
    // popup returns at once; the point is mapped from view to screen coordinates.
    menu->popup(view->mapToGlobal(at));
}
