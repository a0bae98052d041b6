#include "screens/fit_label.h"

#include <QLabel>
#include <algorithm>

void FitLabelToText(QLabel* label, int rightLimit)
{
    // A little room on both sides, so that no glyph touches an edge.
    constexpr int kPadding = 2;
    const int width = std::max(label->width(), label->fontMetrics().horizontalAdvance(label->text()) + 2 * kPadding);
    const int left = std::max(0, std::min(label->x(), rightLimit - width));
    label->setGeometry(left, label->y(), width, std::max(label->height(), label->fontMetrics().height()));
}
