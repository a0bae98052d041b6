#pragma once
#include <QPoint>

class QWebEngineView;

// The reader's menu for the page: Copy, Select All, and Back and Forward when the view's history can go that
// way. Nothing that saves, reloads, inspects or shows the page's source: the view shows only the book.
void ShowPageContextMenu(QWebEngineView* view, const QPoint& at);
