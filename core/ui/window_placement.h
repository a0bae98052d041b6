#pragma once
#include <QRect>
#include <vector>

#include "core/window_fit.h"

class QWidget;

// A designed rectangle in twips as pixels: TwipsRect(120, 240, 4695, 375) -> QRect(8, 16, 313, 25).
QRect TwipsRect(int left, int top, int width, int height);

// Moves a window so that its frame is centred on area (the screen's free area, or its owner's frame), kept
// inside the free area of the screen it lands on.
void MoveCentredOn(QWidget* window, const QRect& area);

// A rectangle for the logic, and the free areas of the screens there are now.
ScreenRect ScreenRectOf(const QRect& rect);
std::vector<ScreenRect> AvailableScreens();
