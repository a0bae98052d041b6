#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/book_place.h"

// Everything the reader keeps between starts in the user's settings file, with the one rule for each value's
// text: what it is stored as, and what a damaged or missing text gives (its default). The Qt side
// (ReaderSettings) only moves these texts in and out of the file.

enum class Setting {
    Zoom,               // the page's zoom in percent
    ReadingPlace,       // the place read last (ReadingPlaceText)
    ReaderGeometry,     // the reader window's frame, as Qt saves it
    BookmarkWindowSize, // "640x300"
    LastSearch,         // the keyword of the results page on disk, with that page's size and time
    Theme,              // the colours of the pages and windows: "book", "sepia", "dark" or "system"
    ContentsWidth,      // the contents pane's width in pixels, as the user left it
    KeywordHistory,     // the last keywords searched, the latest first
    ReadingView,        // the view the user chose for the book: "page" or "text"; none while never chosen
    ReadAloudSpeed,     // the read-aloud speed step, from kSlowestSpeed to kFastestSpeed
    ReadAloudVoice,     // the read-aloud voice's key; none: the book language's first voice
};

// The key in the settings file: Setting::Zoom -> "view/zoom".
std::string_view SettingKey(Setting setting);

// The read-aloud speed is a step from the slowest to the fastest; 0 is the engine's own speed.
inline constexpr int kSlowestSpeed = -10;
inline constexpr int kFastestSpeed = 10;
// A kept speed read back: a whole number on the scale; anything else gives the engine's own speed (0).
int SpeedFromStored(const std::string& stored);

// The zoom scale, in percent: a stored zoom is one of its steps, anything else gives kDefaultZoomPercent.
inline constexpr int kDefaultZoomPercent = 100;
inline constexpr int kMinZoomPercent = 50;
inline constexpr int kMaxZoomPercent = 300;
// The next step up or down; the ends of the scale stay where they are.
// ZoomInFrom(100) == 110, ZoomOutFrom(100) == 90, ZoomInFrom(300) == 300, ZoomInFrom(104) == 110.
int ZoomInFrom(int percent);
int ZoomOutFrom(int percent);
//   "150" -> 150;  "104", "", "x", "900" -> 100
int ZoomOfText(std::string_view stored);

// A window's size as stored: "640x300"; a damaged text, or a side below 1 or above kMaxWindowSide, gives
// nullopt (the window's designed size).
struct WindowSize {
    int width = 0;
    int height = 0;
    bool operator==(const WindowSize&) const = default;
};
inline constexpr int kMaxWindowSide = 20000;
std::string WindowSizeText(WindowSize size);
std::optional<WindowSize> WindowSizeOfText(std::string_view stored);

// The search whose results page is on disk: the keyword (UTF-8, as typed), and the page's size in bytes and
// modification time (ms since the epoch) when it was written, so that a page written since by anyone else
// is not taken for it.
struct LastSearch {
    std::string keyword;
    std::int64_t pageSize = 0;
    std::int64_t pageTime = 0;
    bool operator==(const LastSearch&) const = default;
};
//   {"river", 1234, 1700000000000} <-> "1234;1700000000000;river"
std::string LastSearchText(const LastSearch& search);
std::optional<LastSearch> LastSearchOfText(std::string_view stored);

// The contents pane's width as stored, in pixels; nullopt (the designed width) for a damaged text or a width
// outside kMinContentsWidth..kMaxContentsWidth.
inline constexpr int kMinContentsWidth = 80;
inline constexpr int kMaxContentsWidth = 4000;
std::optional<int> ContentsWidthOfText(std::string_view stored);

// The keywords searched, the latest first, at most kMaxKeywordHistory, each once. Stored one to a line.
//   "river\nstone" <-> {"river", "stone"}
inline constexpr std::size_t kMaxKeywordHistory = 10;
std::vector<std::string> KeywordHistoryOfText(std::string_view stored);
std::string KeywordHistoryText(const std::vector<std::string>& history);
// The history after a search for keyword: it comes first, an earlier search for the very same text goes, and
// the oldest falls off past kMaxKeywordHistory. A keyword of blanks only, or one holding a line end, is not kept.
std::vector<std::string> WithKeyword(std::vector<std::string> history, const std::string& keyword);

// How the book's sections are shown: the page (the web view, as written) or the text view (a plain text
// browser that screen readers read line by line).
enum class ReadingView { Page, Text };
//   ReadingView::Text <-> "text"; a missing or damaged text gives nullopt (never chosen)
std::string_view ReadingViewText(ReadingView view);
std::optional<ReadingView> ReadingViewOfText(std::string_view stored);
// The view at start: the one the user chose and kept; else the text view while a screen reader runs.
//   (nullopt, true) -> Text;  (Page, true) -> Page;  (nullopt, false) -> Page
ReadingView StartingReadingView(std::optional<ReadingView> kept, bool screenReaderRuns);
