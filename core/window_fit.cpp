/*
 * Checks kept window rectangles and sizes against the screens. Sums are done in 64 bits, so values
 * from a damaged settings file cannot overflow int.
 */
#include "core/window_fit.h"

#include <algorithm>
#include <cstdint>

namespace {

// In 64 bits: a damaged rectangle's sides can be near the ends of int.
bool Inside(const ScreenRect& inner, const ScreenRect& outer)
{
    const std::int64_t left = inner.left;
    const std::int64_t top = inner.top;
    return left >= outer.left && top >= outer.top &&
           left + inner.width <= static_cast<std::int64_t>(outer.left) + outer.width &&
           top + inner.height <= static_cast<std::int64_t>(outer.top) + outer.height;
}

} // namespace

bool FitsAScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens)
{
    // Empty or negative sides never fit, whatever the screens; with no screens at all, any_of
    // gives false.
    if (window.width <= 0 || window.height <= 0) {
        return false;
    }
    return std::any_of(screens.begin(), screens.end(),
                       [&](const ScreenRect& screen) { return Inside(window, screen); });
}

std::optional<SizeInPixels> KeptSizeThatFits(SizeInPixels kept, SizeInPixels designed, SizeInPixels available,
                                             SizeInPixels frame)
{
    if (kept.width < 1 || kept.height < 1) {
        return std::nullopt;
    }
    // Each side is raised to the designed size on its own: kept {500, 400} with designed {640,
    // 300} gives {640, 400}. The frame is then added to that size and compared with the available
    // area.
    const SizeInPixels size{std::max(kept.width, designed.width), std::max(kept.height, designed.height)};
    // The comparison uses greater-than, so a size plus frame exactly equal to the available area
    // still fits.
    if (static_cast<std::int64_t>(size.width) + frame.width > available.width ||
        static_cast<std::int64_t>(size.height) + frame.height > available.height) {
        return std::nullopt;
    }
    return size;
}
