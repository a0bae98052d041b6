/*
 * Lets a window designed at a fixed size grow. LetWindowGrow picks the opening size from the kept
 * setting, checks it against the primary screen's free area, and installs a WindowGrowth filter
 * that the window owns. On every resize the filter lays each part out again from its designed
 * rectangle. When the window hides, the filter writes the window's size back to the same setting.
 * The parts must be at their designed geometry before the call, because those rectangles are
 * captured only once.
 */
#include "core/ui/window_growth.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "core/ui/reader_settings.h"
#include "core/window_fit.h"

namespace {

// Room for a window's frame and title bar, which are not known before it is first shown.
constexpr SizeInPixels kFrameAllowance{16, 48};

class WindowGrowth final : public QObject {
public:
    WindowGrowth(QWidget* window, QSize designed, Setting setting, std::vector<GrowingPart> parts)
        : QObject(window), window_(window), designed_(designed), setting_(setting), parts_(std::move(parts))
    {
        for (const GrowingPart& part : parts_) {
            // Captured once, so each layout starts from the designed place and growth is never
            // added twice.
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
        // The event is never swallowed: the window itself still handles its resize and hide.
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        // Clamped at 0. For example, designed width 640 and window width 700 give wider 60: a
        // growsWide part becomes 60 wider and a followsRight part moves 60 to the right.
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
    // A missing or damaged value, or one that does not fit the screen with the window's frame, gives the
    // designed size, which is kept in its place.
    QSize size = designed;
    const std::optional<QSize> kept = ReaderSettings().WindowSizeOf(setting);
    if (kept) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize available = screen != nullptr ? screen->availableGeometry().size() : QSize();
        if (const std::optional<SizeInPixels> fits =
                KeptSizeThatFits({kept->width(), kept->height()}, {designed.width(), designed.height()},
                                 {available.width(), available.height()}, kFrameAllowance)) {
            size = QSize(fits->width, fits->height);
        }
    }
    // The optional is compared with the size. A missing kept value, or one replaced by the
    // designed size, is written back, so the setting holds the size the window opens at.
    if (kept != size) {
        ReaderSettings().SetWindowSizeOf(setting, size);
    }
    // The filter's parent is the window, so it lives as long as the window does. It is installed
    // before the resize so that the parts follow the opening size too.
    window->installEventFilter(new WindowGrowth(window, designed, setting, std::move(parts)));
    window->resize(size);
}
