/*
 * Converts each kept setting to and from its stored text, and gives the default when the text is
 * damaged. Every parser checks the whole text and answers nullopt or a default instead of
 * throwing, so a hand-edited settings file cannot stop the start. The sorted zoom steps drive
 * stepping in and out and the check of a stored zoom. The keyword history has two rules:
 * WithKeyword for a new search, and WithKeywordAfter for lines read back in stored order.
 */
#include "core/settings_table.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Must stay ascending: upper_bound and lower_bound below depend on it, and the static_assert ties
// its ends to the header's limits.
constexpr std::array kZoomSteps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
static_assert(kZoomSteps.front() == kMinZoomPercent && kZoomSteps.back() == kMaxZoomPercent);

// The whole text must be digits. from_chars takes no leading '+' or blanks, so "12a" stops at 'a'
// and fails. An overflow reports an error, and negatives are refused, so the answer is nullopt in
// those cases.
std::optional<std::int64_t> WholeNumber64(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string_view SettingKey(Setting setting)
{
    switch (setting) {
    case Setting::Zoom:
        return "view/zoom";
    case Setting::ReadingPlace:
        return "reading/place";
    case Setting::ReaderGeometry:
        return "reader/geometry";
    case Setting::BookmarkWindowSize:
        return "bookmarks/size";
    case Setting::LastSearch:
        return "search/last";
    case Setting::Theme:
        return "view/theme";
    case Setting::ContentsWidth:
        return "reader/contentsWidth";
    case Setting::KeywordHistory:
        return "search/keywords";
    case Setting::ReadingView:
        return "view/reading";
    case Setting::ReadAloudSpeed:
        return "readAloud/speed";
    case Setting::ReadAloudVoice:
        return "readAloud/voice";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

int ZoomInFrom(int percent)
{
    // upper_bound finds the first step strictly above percent: 100 → 110 and 104 → 110. For 300 or
    // more it is the end, so the answer stays at 300.
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
}

int ZoomOutFrom(int percent)
{
    // lower_bound finds the first step at or above percent, and the step before it is strictly
    // below: 100 → 90 and 104 → 100. For 50 or less it is the beginning, so the answer stays at
    // 50. Anything above 300 gives 300.
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.begin() ? kZoomSteps.front() : *(next - 1);
}

int ZoomOfText(std::string_view stored)
{
    const std::optional<int> percent = WholeNumber(stored);
    // Only an exact step is accepted, so "104" gives the default 100 and not a nearby step.
    if (!percent || std::find(kZoomSteps.begin(), kZoomSteps.end(), *percent) == kZoomSteps.end()) {
        return kDefaultZoomPercent;
    }
    return *percent;
}

std::string WindowSizeText(WindowSize size)
{
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::optional<WindowSize> WindowSizeOfText(std::string_view stored)
{
    // The text is split at the first 'x': "640x300" → width "640", height "300".
    const std::size_t mark = stored.find('x');
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> width = WholeNumber(stored.substr(0, mark));
    const std::optional<int> height = WholeNumber(stored.substr(mark + 1));
    auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kMaxWindowSide; };
    if (!fits(width) || !fits(height)) {
        return std::nullopt;
    }
    return WindowSize{*width, *height};
}

std::string LastSearchText(const LastSearch& search)
{
    return std::to_string(search.pageSize) + ";" + std::to_string(search.pageTime) + ";" + search.keyword;
}

std::optional<LastSearch> LastSearchOfText(std::string_view stored)
{
    const std::size_t first = stored.find(';');
    // If there is no first ';', second is npos too, so a single check covers both.
    const std::size_t second = first == std::string_view::npos ? first : stored.find(';', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> size = WholeNumber64(stored.substr(0, first));
    const std::optional<std::int64_t> time = WholeNumber64(stored.substr(first + 1, second - first - 1));
    // The keyword is everything after the second ';' and may hold ';' itself: "1;2;a;b" → {"a;b",
    // 1, 2}. An empty keyword ("1;2;") is refused.
    if (!size || !time || second + 1 >= stored.size()) {
        return std::nullopt;
    }
    return LastSearch{std::string(stored.substr(second + 1)), *size, *time};
}

std::optional<int> ContentsWidthOfText(std::string_view stored)
{
    const std::optional<int> width = WholeNumber(stored);
    // The limits are inclusive: 80 and 4000 are kept, while 79 gives nullopt.
    if (!width || *width < kMinContentsWidth || *width > kMaxContentsWidth) {
        return std::nullopt;
    }
    return width;
}

namespace {

bool KeepableKeyword(std::string_view keyword);

// A stored line read back: kept after those before it, with the same rules as a search.
std::vector<std::string> WithKeywordAfter(std::vector<std::string> history, const std::string& keyword)
{
    // Unlike WithKeyword, the file's order is kept, a repeat later in the file is dropped, and
    // lines past the tenth kept one are ignored, so nothing already read is pushed out.
    if (KeepableKeyword(keyword) && std::find(history.begin(), history.end(), keyword) == history.end() &&
        history.size() < kMaxKeywordHistory) {
        history.push_back(keyword);
    }
    return history;
}

bool KeepableKeyword(std::string_view keyword)
{
    // A keyword needs one character other than a space or tab. A line end would split it into two
    // entries once stored one to a line.
    return keyword.find_first_not_of(" \t") != std::string_view::npos &&
           keyword.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

std::vector<std::string> KeywordHistoryOfText(std::string_view stored)
{
    std::vector<std::string> history;
    while (!stored.empty()) {
        // find answers npos on the last line; min turns that into the text's end.
        const std::size_t end = std::min(stored.find('\n'), stored.size());
        history = WithKeywordAfter(std::move(history), std::string(stored.substr(0, end)));
        // min keeps the step within the text when the last line has no line end. Empty lines are
        // dropped by KeepableKeyword: "river\n\nstone" → {"river", "stone"}.
        stored.remove_prefix(std::min(end + 1, stored.size()));
    }
    return history;
}

std::string KeywordHistoryText(const std::vector<std::string>& history)
{
    std::string text;
    for (const std::string& keyword : history) {
        // Joins with '\n' between keywords and adds none at the end.
        text += (text.empty() ? "" : "\n") + keyword;
    }
    return text;
}

std::vector<std::string> WithKeyword(std::vector<std::string> history, const std::string& keyword)
{
    if (!KeepableKeyword(keyword)) {
        return history;
    }
    // Only an identical text is removed ("River" and "river" both stay). It then goes first: {"a",
    // "b"} with "b" → {"b", "a"}. resize drops the oldest, at the back.
    std::erase(history, keyword);
    history.insert(history.begin(), keyword);
    if (history.size() > kMaxKeywordHistory) {
        history.resize(kMaxKeywordHistory);
    }
    return history;
}

std::string_view ReadingViewText(ReadingView view)
{
    // Every view other than Text is stored as "page".
    return view == ReadingView::Text ? "text" : "page";
}

std::optional<ReadingView> ReadingViewOfText(std::string_view stored)
{
    if (stored == "text") {
        return ReadingView::Text;
    }
    if (stored == "page") {
        return ReadingView::Page;
    }
    return std::nullopt;
}

ReadingView StartingReadingView(std::optional<ReadingView> kept, bool screenReaderRuns)
{
    if (kept) {
        return *kept;
    }
    return screenReaderRuns ? ReadingView::Text : ReadingView::Page;
}

int SpeedFromStored(const std::string& stored)
{
    int speed = 0;
    const char* end = stored.data() + stored.size();
    const auto [at, error] = std::from_chars(stored.data(), end, speed);
    // "" fails to parse, "+3" fails because from_chars takes no '+', and "11" is off the scale.
    // All of these give 0, the engine's own speed; "-3" → -3.
    if (error != std::errc() || at != end || speed < kSlowestSpeed || speed > kFastestSpeed) {
        return 0;
    }
    return speed;
}
