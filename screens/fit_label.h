#pragma once

class QLabel;

// Widens a one-line label to its whole text (never narrower than designed), keeping its top and its left
// edge unless the text would then reach past rightLimit: then its right edge stops there.
void FitLabelToText(QLabel* label, int rightLimit);
