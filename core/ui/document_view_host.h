#pragma once
#include <QUrl>
#include <QWidget>

#include "core/document_view.h"

// The reader's view as a widget: the real one holds the web engine, tests put a recording fake in its place.
class DocumentViewHost : public QWidget, public DocumentView {
    Q_OBJECT
public:
    using QWidget::QWidget;

Q_SIGNALS:
    // The address of the shown page changed: a navigation asked of the view, or one of the page's own (a
    // link followed, a step back or forward in its history).
    void shownUrlChanged(const QUrl& url);
};
