/*
 * Backs the bookmark list: it decides whether the shown page may be bookmarked and whether a
 * comment fits the ANSI code page. It also adds and reinserts rows, turns a bookmark back into a
 * book place, and words the report on a bookmark file that loaded with trouble. The functions
 * share no state; each works only on what it is given.
 */
#include "bookmarks/bookmark_actions.h"

#include <algorithm>

#include "bookmarks/bookmark_store.h"
#include "core/ansi_codec.h"
#include "core/book_place.h"

namespace {

std::string WithoutDoubleQuotes(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    return text;
}

} // namespace

std::optional<std::string> AddRefusal(const PageShown& shown)
{
    // The results page is checked first so that it gets its own message; any other page, a missing
    // title, or a section missing or below 1 gets the other message.
    if (shown.kind == PageShown::Kind::Results) {
        return kResultsShownMessage;
    }
    if (shown.kind != PageShown::Kind::Book || !shown.section || *shown.section < 1 || !shown.title) {
        return kChooseSectionMessage;
    }
    return std::nullopt;
}

std::optional<std::string> CommentRefusal(const std::string& comment)
{
    std::u32string refused;
    // Each code point that UnicodeToAnsi cannot map is kept once, in order of first appearance: a
    // comment holding the same unmappable character three times names it once.
    for (char32_t codePoint : Utf8ToCodePoints(comment)) {
        if (!UnicodeToAnsi(codePoint) && refused.find(codePoint) == std::u32string::npos) {
            refused += codePoint;
        }
    }
    if (refused.empty()) {
        return std::nullopt;
    }
    std::string message = "Bookmark comments can hold only the letters and signs of Western European languages. "
                          "Please remove these characters from the comment:";
    for (char32_t codePoint : refused) {
        // Each refused character is encoded back to UTF-8 after a space.
        message += ' ';
        AppendUtf8(message, codePoint);
    }
    return message;
}

bool BookmarkListFull(const BookmarkList& bookmarks)
{
    // AddBookmarkRow does not check this itself, so callers check it first.
    return static_cast<int>(bookmarks.size()) >= kMaxBookmarks;
}

int AddBookmarkRow(BookmarkList& bookmarks, const Bookmark& bookmark)
{
    // Only the title and comment lose their double quotes; the returned index is the new last row,
    // size - 1.
    bookmarks.push_back({bookmark.date, WithoutDoubleQuotes(bookmark.title), WithoutDoubleQuotes(bookmark.comment),
                         bookmark.location, bookmark.passage});
    return static_cast<int>(bookmarks.size()) - 1;
}

int RestoreBookmarkRow(BookmarkList& bookmarks, int row, const Bookmark& bookmark)
{
    // The row is clamped into 0 to size: row 7 in a 3-row list goes in at 3, and row -1 goes in at
    // 0. The bookmark is inserted as given, with no quote removal and no limit check, and the
    // index actually used is returned.
    const int at = std::clamp(row, 0, static_cast<int>(bookmarks.size()));
    bookmarks.insert(bookmarks.begin() + at, bookmark);
    return at;
}

std::optional<BookPlace> BookmarkPlace(const Bookmark& bookmark)
{
    // Empty when the location names no place; the bookmark's passage replaces the place's only
    // when it is set.
    std::optional<BookPlace> place = PlaceOfLocation(bookmark.location);
    if (place && bookmark.passage) {
        place->passage = bookmark.passage;
    }
    return place;
}

std::optional<std::string> DamagedStoreMessage(const StoreLoadReport& report, const std::string& storePath,
                                               const std::string& keptAs)
{
    if (!report.damaged && report.beyondLimit == 0 && report.withoutLocation == 0) {
        return std::nullopt;
    }
    auto bookmarks = [](int count) { return std::to_string(count) + (count == 1 ? " bookmark" : " bookmarks"); };
    // The headline speaks of too many bookmarks whenever beyondLimit is above 0, even if damaged
    // is also set; with bookmarksRead 1 it reads "1 bookmark was read and is shown." Later lines
    // are joined with CR LF.
    std::string message = "The bookmark file " + storePath +
                          (report.beyondLimit > 0 ? " holds more bookmarks than the list can: " : " was damaged: ") +
                          bookmarks(report.bookmarksRead) + (report.bookmarksRead == 1 ? " was" : " were") +
                          " read and " + (report.bookmarksRead == 1 ? "is" : "are") + " shown.";
    if (report.beyondLimit > 0) {
        message += "\r\n" + std::to_string(report.beyondLimit) + " more " +
                   (report.beyondLimit == 1 ? "bookmark" : "bookmarks") +
                   " could not be shown: the list holds at most " + std::to_string(kMaxBookmarks) + ".";
    }
    if (report.withoutLocation > 0) {
        message += "\r\n" + std::to_string(report.withoutLocation) + (report.withoutLocation == 1 ? " row" : " rows") +
                   " could not be read: " + (report.withoutLocation == 1 ? "it names" : "they name") +
                   " no place in the book.";
    }
    // An empty keptAs means no copy of the old file could be kept.
    if (!keptAs.empty()) {
        message += "\r\nThe file as it was is kept as " + keptAs + ".";
    } else {
        message += "\r\nThe file as it was could not be kept beside it.";
    }
    return message;
}
