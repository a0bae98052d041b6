/*
 * A single-column tree that keeps each node's 1-based index in an item data role and tells a
 * user's choice from the program's: clicks and keyboard moves emit nodeClicked, Return emits
 * nodeEntered, and FollowNode selects without a signal. The mouse handlers filter which presses
 * reach QTreeWidget, and pressed_ carries the pressed node from press to release.
 */
#include "reader/ui/contents_tree.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {
// Index reads 0 from a node never given one, as toInt does on an empty QVariant.
constexpr int kIndexRole = Qt::UserRole + 1;
} // namespace

ContentsTree::ContentsTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("tvContents"));
    setHeaderHidden(true);
    setColumnCount(1);
    // Assistive tools still see the hidden header: it speaks the tree's name, not the default "1".
    setHeaderLabel(QStringLiteral("Contents"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(15, 18));
    setRootIsDecorated(true);
    setAccessibleName(QStringLiteral("Contents"));
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { Q_EMIT nodeClicked(node); });
}

int ContentsTree::Index(const QTreeWidgetItem* node)
{
    return node->data(0, kIndexRole).toInt();
}

void ContentsTree::SetIndex(QTreeWidgetItem* node, int index)
{
    node->setData(0, kIndexRole, index);
}

QTreeWidgetItem* ContentsTree::NodeOfIndex(int index) const
{
    // Walks every node, collapsed ones too, in pre-order; the const_cast is there because the
    // iterator takes a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<ContentsTree*>(this)); *it; ++it) {
        if (Index(*it) == index) {
            return *it;
        }
    }
    return nullptr;
}

QTreeWidgetItem* ContentsTree::SelectedItem() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void ContentsTree::FollowNode(QTreeWidgetItem* node)
{
    // Returns early when the node is already both selected and current, or when nullptr is asked
    // and nothing is selected.
    if (node == SelectedItem() && (node == nullptr || node == currentItem())) {
        return;
    }
    if (node == nullptr) {
        clearSelection();
        return;
    }
    // Every ancestor is opened so the node can be shown and scrolled to.
    for (QTreeWidgetItem* parent = node->parent(); parent != nullptr; parent = parent->parent()) {
        parent->setExpanded(true);
    }
    // Setting the current item from code emits no itemClicked, so no nodeClicked follows.
    setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
    scrollToItem(node);
}

void ContentsTree::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return or Enter with no modifier but the keypad's opens the current node and never reaches
    // QTreeWidget.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && currentItem() != nullptr) {
        event->accept();
        Q_EMIT nodeEntered(currentItem());
        return;
    }
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem* after = currentItem();
    // A key that moves the current node onto a selected node counts as a choice; no move, or a
    // move that leaves it unselected, emits nothing.
    if (after != nullptr && after != before && after->isSelected()) {
        Q_EMIT nodeClicked(after);
    }
}

namespace {

// A press that may change the selection: the left button on a node, or on its expand sign.
bool Chooses(const QTreeWidget* tree, const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton && tree->itemAt(event->position().toPoint()) != nullptr;
}

} // namespace

void ContentsTree::mousePressEvent(QMouseEvent* event)
{
    // Recorded on every press, nullptr for other buttons or empty space, for the release to
    // compare against.
    pressed_ = event->button() == Qt::LeftButton ? itemAt(event->position().toPoint()) : nullptr;
    // A press that chooses nothing still takes the focus but never reaches QTreeWidget, so the
    // selection stays.
    if (!Chooses(this, event)) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void ContentsTree::mouseReleaseEvent(QMouseEvent* event)
{
    // A release away from the node pressed (the button held while moving) chooses nothing.
    if (!Chooses(this, event) || itemAt(event->position().toPoint()) != pressed_) {
        event->accept();
        return;
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void ContentsTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!Chooses(this, event)) {
        event->accept();
        return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
}

void ContentsTree::mouseMoveEvent(QMouseEvent* event)
{
    // A drag with the button held never moves the selection off the node chosen.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTreeWidget::mouseMoveEvent(event);
}
