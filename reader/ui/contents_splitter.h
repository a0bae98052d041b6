#pragma once
#include <QWidget>

// The handle between the contents tree and the page: dragging it gives the tree another width. It lies in the
// gap the layout leaves between them; the reader window places it and the controls around it.
class ContentsSplitter final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentsSplitter)
public:
    explicit ContentsSplitter(QWidget* parent = nullptr);

Q_SIGNALS:
    // While dragging: the handle's left edge wanted, in the parent's coordinates.
    void dragged(int left);
    // The drag ended: the width now shown is the one to keep.
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int grabbedAt_ = -1; // where in the handle the drag took it, -1 when not dragging
};
