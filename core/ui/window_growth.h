#pragma once
#include <QSize>
#include <QString>

#include "core/settings_table.h"
#include <vector>

#include "core/settings_table.h"

class QWidget;

// A control of a window laid out at its designed size, and how it follows the window when it grows.
struct GrowingPart {
    QWidget* widget = nullptr;
    bool growsWide = false;    // takes the new width
    bool growsTall = false;    // takes the new height
    bool followsRight = false; // keeps its distance to the right edge
};

// Lets a window designed at a fixed size grow: it opens at the size it had last (remembered in the user's
// settings under setting), never smaller than designed, and its parts take the new room. Call once the
// parts are at their designed places.
void LetWindowGrow(QWidget* window, QSize designed, Setting setting, std::vector<GrowingPart> parts);
