#include "core/ui/window_growth.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "core/ui/reader_settings.h"

namespace {

class WindowGrowth final : public QObject {
public:
    WindowGrowth(QWidget* window, QSize designed, Setting setting, std::vector<GrowingPart> parts)
        : QObject(window), window_(window), designed_(designed), setting_(setting), parts_(std::move(parts))
    {
        for (const GrowingPart& part : parts_) {
            designedRects_.push_back(part.widget->geometry());
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Resize) {
            follow();
        } else if (watched == window_ && event->type() == QEvent::Hide) {
            ReaderSettings().SetWindowSizeOf(setting_, window_->size());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        const int wider = std::max(0, window_->width() - designed_.width());
        const int taller = std::max(0, window_->height() - designed_.height());
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            const GrowingPart& part = parts_[i];
            QRect rect = designedRects_[i];
            rect.setWidth(rect.width() + (part.growsWide ? wider : 0));
            rect.setHeight(rect.height() + (part.growsTall ? taller : 0));
            rect.moveLeft(rect.left() + (part.followsRight ? wider : 0));
            part.widget->setGeometry(rect);
        }
    }

    QWidget* window_;
    QSize designed_;
    Setting setting_;
    std::vector<GrowingPart> parts_;
    std::vector<QRect> designedRects_;
};

} // namespace

void LetWindowGrow(QWidget* window, QSize designed, Setting setting, std::vector<GrowingPart> parts)
{
    window->setMinimumSize(designed);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize size = ReaderSettings().WindowSizeOf(setting).value_or(QSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen(); screen != nullptr && size.isValid()) {
        size = size.boundedTo(screen->availableGeometry().size());
    }
    window->installEventFilter(new WindowGrowth(window, designed, setting, std::move(parts)));
    // A missing or damaged value gives the designed size.
    window->resize(size.isValid() ? size.expandedTo(designed) : designed);
}
