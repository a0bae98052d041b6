#pragma once
#include <QColor>

#include "core/theme.h"

// The look of every window of the reader: the chosen theme's palette over the Fusion style, with a focus
// frame that shows plainly where the keyboard is (on buttons, lists, trees and check boxes alike). The
// desktop's own palette is taken once, at the first call, so that Follow the System and Book go back to it.
// Returns the theme that shows (System resolved).
Theme ApplyTheme(Theme chosen);

// Whether the desktop's own palette (as it was before any theme) is dark.
bool DesktopIsDark();

QColor ToQColor(Rgb colour);
