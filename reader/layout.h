#pragma once
#include <cstdint>
#include <optional>

#include "core/twips.h"

// The reader window's resize rule, in twips (15 to a pixel at 96 dpi), from the window's outer size.
inline constexpr float kWidthAllowance = 300.0f;
inline constexpr float kHeightAllowance = 850.0f;

struct ResizeResult {
    std::optional<float> ieWidth;    // set when W > 1, else the view keeps its width
    std::optional<int16_t> ieHeight; // set when H > 1, else view and tree keep their heights
};

// W = windowWidth - treeWidth - 300 and H = windowHeight - statusHeight - ieTop - 850, in single precision;
// H is rounded half to even into 16 bits, and is 0 when it does not fit. The two tests are independent.
//   ComputeResize(11280, 8415, 3495, 495, 480) -> {7485, 6590}
ResizeResult ComputeResize(float windowWidth, float windowHeight, float treeWidth, float statusHeight, float ieTop);

// Converts to a 16-bit integer rounding ties to even; nullopt outside -32768..32767 (6454.5 -> 6454).
std::optional<int16_t> RoundToInt16(float value);
