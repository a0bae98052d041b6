#pragma once
#include <QDialog>

class QTreeWidget;

// "Keyboard Shortcuts": every key of the reader in one list (ShortcutList), grouped by where it works. A
// window of the reader window's, modeless; Esc or Close closes it.
class frmShortcuts final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmShortcuts)
public:
    explicit frmShortcuts(QWidget* owner);

    QTreeWidget* lstKeys() const { return lstKeys_; }

private:
    QTreeWidget* lstKeys_ = nullptr;
};
