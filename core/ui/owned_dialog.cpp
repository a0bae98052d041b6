/*
 * Gives each owned dialog three behaviours: it is modeless and deleted when closed, Esc goes
 * through close(), and it is centred on its owner's frame at its first show. DialogFont builds the
 * designed font with a list of fallback families.
 */
#include "core/ui/owned_dialog.h"

#include <QKeyEvent>

#include "core/ui/window_keys.h"
#include "core/ui/window_placement.h"

OwnedDialog::OwnedDialog(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags)
{
    // Each close deletes the dialog, so nothing may use a pointer to it after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    KeepOwnerShortcutsOut(this);
}

void OwnedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) { // the key QDialog would reject() on
        event->accept();
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void OwnedDialog::showEvent(QShowEvent* event)
{
    // Only the first show is placed, so later shows keep where the user moved it; a dialog without
    // a parent is left to Qt.
    if (!placed_ && parentWidget() != nullptr) {
        placed_ = true;
        MoveCentredOn(this, parentWidget()->frameGeometry());
    }
    QDialog::showEvent(event);
}

QFont DialogFont(const QFont& base, qreal pointSize)
{
    QFont font = base;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    return font;
}
