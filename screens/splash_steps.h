#pragma once
#include <string>

// The splash's growing bar: it starts at seven "|" and each of the first 70 ticks adds one; the tick that
// finds 70 steps done shows the reader window instead.
inline constexpr int kSplashSteps = 70;
inline constexpr const char* kSplashBarStart = "|||||||";
