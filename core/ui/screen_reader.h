#pragma once

// Whether a screen reader runs, asked of the desktop's accessibility bus once at start: the web engine reads
// its accessibility switch when its first view is made, before Qt's own accessibility is active. Call after
// the application is made, before any web view; it sets the switch only while a screen reader runs (it costs
// memory and time otherwise).
void PrepareForScreenReader();
// What PrepareForScreenReader found; false when it was not called (tests) or the bus did not answer.
bool ScreenReaderAtStart();
