#include "reader/reading_comforts.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "reader/shown_page.h"

namespace {

constexpr std::array kZoomSteps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

} // namespace

int ZoomInFrom(int percent)
{
    const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.end() ? kZoomSteps.back() : *next;
}

int ZoomOutFrom(int percent)
{
    const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
    return next == kZoomSteps.begin() ? kZoomSteps.front() : *(next - 1);
}

int ZoomFromStored(const std::string& stored)
{
    const std::optional<int> percent = WholeNumber(stored);
    if (!percent || std::find(kZoomSteps.begin(), kZoomSteps.end(), *percent) == kZoomSteps.end()) {
        return kDefaultZoomPercent;
    }
    return *percent;
}

std::string FindReport(int active, int total, bool searched)
{
    if (!searched) {
        return {};
    }
    if (total <= 0) {
        return "No matches";
    }
    return std::to_string(std::clamp(active, 1, total)) + " of " + std::to_string(total);
}

std::string KeywordOfSummary(const std::string& summary)
{
    static constexpr std::string_view kOpen = "\xE2\x80\x9C";  // “
    static constexpr std::string_view kClose = "\xE2\x80\x9D"; // ”
    const std::size_t open = summary.find(kOpen);
    const std::size_t close = summary.rfind(kClose);
    if (open == std::string::npos || close == std::string::npos || close < open + kOpen.size()) {
        return {};
    }
    return summary.substr(open + kOpen.size(), close - open - kOpen.size());
}

std::optional<ReadingPlace> PlaceFromStored(const std::string& stored)
{
    const std::size_t semicolon = stored.find(';');
    if (semicolon == std::string::npos) {
        return std::nullopt;
    }
    const std::optional<int> section = WholeNumber(std::string_view(stored).substr(0, semicolon));
    const std::optional<int> offset = WholeNumber(std::string_view(stored).substr(semicolon + 1));
    if (!section || !offset || *section < 0 || *offset < 0) {
        return std::nullopt;
    }
    return ReadingPlace{*section, *offset};
}

std::string StoredPlace(const ReadingPlace& place)
{
    return std::to_string(place.section) + ";" + std::to_string(place.scrollTop);
}
