#pragma once
#include <QWidget>

#include "core/document_view.h"

// The reader's view as a widget: the real one holds the web engine, tests put a recording fake in its place.
class DocumentViewHost : public QWidget, public DocumentView {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
