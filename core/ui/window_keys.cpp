#include "core/ui/window_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class OwnerShortcutsFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers modifiers = key->modifiers();
            const bool functionKey = key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35;
            // Alt+Left and Alt+Right are the reader's Back and Forward; other Alt keys are the window's mnemonics.
            const bool backOrForward =
                (modifiers & Qt::AltModifier) && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
            if (backOrForward ||
                (!(modifiers & Qt::AltModifier) && ((modifiers & Qt::ControlModifier) || functionKey))) {
                // Accepted here, the key goes to the window as a key press, which it does not use.
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepOwnerShortcutsOut(QWidget* window)
{
    window->installEventFilter(new OwnerShortcutsFilter(window));
}
