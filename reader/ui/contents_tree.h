#pragma once
#include <QTreeWidget>

// The contents tree. nodeClicked fires when the user chooses a node: a mouse click on it, or a keyboard move
// onto it. The focus arriving in the tree, or the program selecting a node, chooses nothing. Only the left
// button chooses, and only on a node: another button, or a click on the tree's empty part, leaves the
// selection as it is.
class ContentsTree final : public QTreeWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContentsTree)
public:
    explicit ContentsTree(QWidget* parent = nullptr);

    // A node's 1-based position in the order of adding.
    static int Index(const QTreeWidgetItem* node);
    static void SetIndex(QTreeWidgetItem* node, int index);

    // The node of that Index, or nullptr.
    QTreeWidgetItem* NodeOfIndex(int index) const;

    // The selected node, or nullptr: none is selected until the user chooses one.
    QTreeWidgetItem* SelectedItem() const;

    // Selects the node of the page shown (its parent opened, the node scrolled into sight), or none with
    // nullptr. This chooses nothing: no nodeClicked, so the page is not loaded again.
    void FollowNode(QTreeWidgetItem* node);

Q_SIGNALS:
    void nodeClicked(QTreeWidgetItem* node);
    // Return or Enter on the current node.
    void nodeEntered(QTreeWidgetItem* node);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QTreeWidgetItem* pressed_ = nullptr; // the node under the last left press
};
