/*
 * A handle widget that turns a left-button drag into dragged signals carrying the left edge to
 * move to, then released when the button comes up, and draws itself in the style's splitter look.
 * grabbedAt_ ties press, move and release together.
 */
#include "reader/ui/contents_splitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

ContentsSplitter::ContentsSplitter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("splContents"));
    setCursor(Qt::SplitHCursor);
    setToolTip(QStringLiteral("Drag to widen or narrow the contents"));
    setAccessibleName(QStringLiteral("Contents width"));
}

void ContentsSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The press's x within the handle, so the handle keeps that offset under the cursor as it
        // moves.
        grabbedAt_ = event->position().toPoint().x();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ContentsSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (grabbedAt_ >= 0) {
        // Cursor x in the parent minus the grab offset: grabbed at 3, cursor at 250 ->
        // dragged(247).
        Q_EMIT dragged(mapToParent(event->position().toPoint()).x() - grabbedAt_);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void ContentsSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && grabbedAt_ >= 0) {
        grabbedAt_ = -1;
        Q_EMIT released();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ContentsSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_Splitter, &option, &painter, this);
}
