#pragma once
#include <string>
#include <string_view>

#include "bookmarks/bookmark_list.h"

// The passages of the bookmarks, kept beside the store (whose rows hold only a pixel offset, which names
// another passage at another zoom or window width). One line per bookmark that has one, windows-1252, CR LF:
//
//   "6/12/2026 8:5","3. The Well at Tamrisk","7;1250","c7p12;40"
//
// the bookmark's date, title and location as the store holds them, then the passage. A line applies only to
// the bookmarks whose three texts match it exactly, so a store edited by hand, restored from a backup or
// written by an older program never takes a passage that is not its own.

// "<folder of the store>/bookmarks.passages"
std::string PassagesPathOf(const std::string& storePath);

// The file's bytes for the bookmarks that have a passage ("" when none has). Texts that windows-1252 cannot
// hold are left out with their line.
std::string FormatPassages(const BookmarkList& bookmarks);

// Gives each bookmark the passage of the line that matches it; lines that match nothing, or that cannot be
// read, are passed over. Bookmarks without a match keep none.
void ApplyPassages(BookmarkList& bookmarks, std::string_view fileBytes);
