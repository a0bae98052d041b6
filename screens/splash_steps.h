#pragma once
#include <string>

// The splash's growing bar: it starts at seven "|" and each of the first 70 ticks adds one; the tick that
// finds 70 steps done shows the reader window instead.
inline constexpr int kSplashSteps = 70;
inline constexpr const char* kSplashBarStart = "|||||||";

enum class SplashTick { Grow, ShowReader };

// What a tick does with the step counter as it stands: 69 -> Grow, 70 -> ShowReader.
SplashTick NextSplashTick(int stepsDone);
