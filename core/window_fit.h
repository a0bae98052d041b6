#pragma once
#include <optional>
#include <vector>

// Whether a kept window size or place may be used on the screens there are now. A settings file can hold
// anything (another machine's screens, a hand edit, damage); a window larger than the screen or off it is of
// no use, and a huge one can even crash the drawing. What does not fit gives the designed size, centred.

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

// A window's rectangle fits when it is not empty and lies wholly inside the free area of one screen.
//   FitsAScreen({100, 100, 800, 600}, {{0, 0, 1280, 1024}}) == true
//   FitsAScreen({1000, 100, 800, 600}, {{0, 0, 1280, 1024}}) == false (its right part is off the screen)
bool FitsAScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens);

// A kept size of a window (its inner size) is used when its sides are at least 1 and, raised to the designed
// size and with frame (the room its frame and title take) added, it fits the screen's free area; nullopt
// otherwise (the designed size).
//   KeptSizeThatFits({700, 400}, {640, 300}, {1280, 1000}, {20, 40}) == {700, 400}
//   KeptSizeThatFits({1280, 1000}, {640, 300}, {1280, 1000}, {20, 40}) == nullopt
struct SizeInPixels {
    int width = 0;
    int height = 0;
    bool operator==(const SizeInPixels&) const = default;
};
std::optional<SizeInPixels> KeptSizeThatFits(SizeInPixels kept, SizeInPixels designed, SizeInPixels available,
                                             SizeInPixels frame);
