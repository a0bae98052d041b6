/*
 * Builds a modeless dialog that lists the reader's keyboard shortcuts in a two-column tree, with
 * one bold, always-open heading row per group and one child row per key. The constructor does all
 * the work, taking rows from ShortcutList in order; the dialog deletes itself when closed.
 */
#include "reader/ui/frm_shortcuts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ui/qt_text.h"
#include "reader/key_table.h"

frmShortcuts::frmShortcuts(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmShortcuts"));
    setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    lstKeys_ = new QTreeWidget(this);
    lstKeys_->setObjectName(QStringLiteral("lstKeys"));
    lstKeys_->setAccessibleName(QStringLiteral("Keyboard shortcuts"));
    lstKeys_->setColumnCount(2);
    lstKeys_->setHeaderLabels({QStringLiteral("Action"), QStringLiteral("Keys")});
    lstKeys_->setRootIsDecorated(false);
    lstKeys_->setAlternatingRowColors(true);
    lstKeys_->setSelectionBehavior(QAbstractItemView::SelectRows);
    QTreeWidgetItem* group = nullptr;
    for (const KeyRow& row : ShortcutList()) {
        // A heading starts only when row.where differs from the previous heading, so each group's
        // rows must come together: "where" values A, B, A give three headings, A twice.
        if (group == nullptr || group->text(0) != ToQt(row.where)) {
            group = new QTreeWidgetItem(lstKeys_, {ToQt(row.where)});
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setFirstColumnSpanned(true);
            group->setExpanded(true);
        }
        new QTreeWidgetItem(group, {ToQt(row.what), ToQt(row.keys)});
    }
    lstKeys_->expandAll();
    // Expand first, then lock, so groups stay open and cannot be collapsed.
    lstKeys_->setItemsExpandable(false);
    lstKeys_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstKeys_->setCurrentItem(lstKeys_->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected; close() then deletes the dialog through WA_DeleteOnClose.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstKeys_);
    layout->addWidget(buttons);
    resize(520, 560);
}
