/*
 * Converts designed twips rectangles to pixels and centres a window on an area, kept inside its
 * screen's free area. It also turns Qt's screen rectangles into the ScreenRect form that the fit
 * checks in window_fit use.
 */
#include "core/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "core/twips.h"

QRect TwipsRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void MoveCentredOn(QWidget* window, const QRect& area)
{
    // The frame's real size: before a window is first shown Qt only guesses its frame.
    QRect frame(QPoint(0, 0), window->frameGeometry().size());
    frame.moveCenter(area.center());
    const QScreen* screen = QGuiApplication::screenAt(area.center());
    // If the centre lies on no screen, the primary screen is used; with no screen at all, the
    // centred place stays unclamped.
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        // Clamps the top-left corner so the frame stays inside the free area. For example, free
        // area 0..1279, frame width 400 and centred left 1000 give min(1000, 880) = 880. A frame
        // wider than the screen lands at available.left.
        frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() - frame.width() + 1)));
        frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height() + 1)));
    }
    window->move(frame.topLeft());
}

ScreenRect ScreenRectOf(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

std::vector<ScreenRect> AvailableScreens()
{
    std::vector<ScreenRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(ScreenRectOf(screen->availableGeometry()));
    }
    return screens;
}
