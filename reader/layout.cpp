/*
 * Computes the page view's new width and height in twips when the reader window is resized,
 * rounding the height into 16 bits.
 */
#include "reader/layout.h"

#include <cfenv>
#include <cmath>

std::optional<int16_t> RoundToInt16(float value)
{
    if (std::isnan(value)) {
        return std::nullopt;
    }
    // nearbyint rounds in the current mode; the default mode rounds ties to even.
    const int previousMode = std::fegetround();
    // The caller's rounding mode is restored after the call, so a mode set elsewhere neither
    // changes this result nor is lost.
    std::fesetround(FE_TONEAREST);
    const float rounded = std::nearbyint(value);
    std::fesetround(previousMode);
    if (rounded < -32768.0f || rounded > 32767.0f) {
        return std::nullopt;
    }
    return static_cast<int16_t>(rounded);
}

ResizeResult ComputeResize(float windowWidth, float windowHeight, float treeWidth, float statusHeight, float ieTop)
{
    ResizeResult result;
    const float w = windowWidth - treeWidth - kWidthAllowance;
    if (w > 1.0f) {
        result.ieWidth = w;
    }
    const float h = windowHeight - statusHeight - ieTop - kHeightAllowance;
    // A height that does not fit counts as 0 and so fails the test below; with the header's
    // example, 8415 - 495 - 480 - 850 = 6590.
    const int16_t height = RoundToInt16(h).value_or(0);
    if (height > 1) {
        result.ieHeight = height;
    }
    return result;
}
