#pragma once
#include <optional>
#include <string>

// The reader's comforts beyond the book's own pages: zoom steps, the find bar's report, the searched word of
// a results page and the place last read.

inline constexpr int kDefaultZoomPercent = 100;

// The next zoom step up or down from a zoom in percent; the ends of the scale stay where they are.
// ZoomInFrom(100) == 110, ZoomOutFrom(100) == 90, ZoomInFrom(300) == 300, ZoomInFrom(104) == 110.
int ZoomInFrom(int percent);
int ZoomOutFrom(int percent);

// A stored zoom as a step of the scale: one off the scale or not a number gives the default.
int ZoomFromStored(const std::string& stored);

// What the find bar says: "3 of 12", "No matches" for a search that found nothing, "" with nothing typed.
std::string FindReport(int active, int total, bool searched);

// The searched word of a results page, from its summary ("12 line(s) found for “word”"), or "" when the
// text holds none. The quotes are the page's own (UTF-8).
std::string KeywordOfSummary(const std::string& summary);

// The section and scroll offset last read.
struct ReadingPlace {
    int section = 0;
    int scrollTop = 0;
};

// A stored place ("7;300") read back; nullopt when it is damaged (not two whole numbers >= 0).
std::optional<ReadingPlace> PlaceFromStored(const std::string& stored);
std::string StoredPlace(const ReadingPlace& place);
