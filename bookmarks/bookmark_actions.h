#pragma once
#include <optional>
#include <string>

#include "bookmarks/bookmark_list.h"
#include "bookmarks/bookmark_store.h"
#include "core/reader_link.h"

// What the bookmark window decides: the checks before adding and opening, the bookmarks it adds and the
// addresses it opens. All text is UTF-8.

inline constexpr const char* kChooseSectionMessage = "Please choose a section to bookmark!!";
inline constexpr const char* kChooseValidBookmarkMessage = "Please choose a valid bookmark";
inline constexpr const char* kResultsShownMessage =
    "The search results are shown. Please open a section of the book to bookmark it.";
inline constexpr const char* kBookmarkListFullMessage =
    "The bookmark list is full. Please delete a bookmark before adding another.";
inline constexpr const char* kBookmarkOperation = "Bookmark"; // the operation named in error reports

// Add records what the reader shows: any section of the contents but the opening (section 0). nullopt when
// it can; otherwise the message that refuses it: the results page has a message of its own, anything else
// (section 0, a section the contents lack such as -1, no page yet) is "Please choose a section to bookmark!!".
std::optional<std::string> AddRefusal(const PageShown& shown);

// nullopt when the comment can be stored. The store holds windows-1252 only, so a comment with other
// characters is refused (rather than stored with "?" in their place) by a message that names them:
//   "snow \u2603" -> "... Please remove these characters from the comment: \u2603"
std::optional<std::string> CommentRefusal(const std::string& comment);

// True when the store could not hold one more bookmark.
bool BookmarkListFull(const BookmarkList& bookmarks);

// Adds the bookmark after the others and returns its row. Double quotes are removed from the comment and the
// title: the store cannot hold them.
int AddBookmarkRow(BookmarkList& bookmarks, const Bookmark& bookmark);

// A deleted bookmark put back at its row (the end of the list when the list has grown shorter since); returns
// its row.
int RestoreBookmarkRow(BookmarkList& bookmarks, int row, const Bookmark& bookmark);

// The place a bookmark opens: its location read by PlaceOfLocation, at its passage when it has one. nullopt
// when the location names no place ("Please choose a valid bookmark").
//   {location "7;1250"} -> {7, 1250};  {location "7;", passage {"c7p3", 9}} -> {7, nullopt, {"c7p3", 9}}
std::optional<BookPlace> BookmarkPlace(const Bookmark& bookmark);

// What the window tells when it opens a store that it could not read whole (nullopt when it could):
//   "The bookmark file /d/bookmarks.grd was damaged: 3 bookmarks could be read and are shown.\r\n"
//   "The file as it was is kept as /d/bookmarks.grd.damaged."
// Bookmarks beyond the list's limit are counted in it; keptAs "" says that no copy could be kept.
std::optional<std::string> DamagedStoreMessage(const StoreLoadReport& report, const std::string& storePath,
                                               const std::string& keptAs);
