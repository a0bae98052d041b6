#pragma once
#include <string>

#include "bookmarks/bookmark_list.h"

// The bookmark store, bookmarks.grd: the list's rows as windows-1252 text with CR LF (the list's texts are
// UTF-8). A list with one bookmark is stored as
//
//   2,4
//   1
//   "6/12/2026 8:5","Some title","my note","7;1250",""
//   2
//   "","","","",""
//
// The first line is R,C: R rows (the bookmarks and a trailing blank row) and C = 4 texts a row. Each row is
// its position k on a line, then the date, title, comment and location quoted, each followed by a comma,
// then an empty quoted field. Nothing inside the quotes is escaped: a cell must not hold a double quote. An empty list
// is "1,4", "1", "\"\",\"\",\"\",\"\",\"\"".

// Row counts are 16-bit: R is at most 32,766, so a list holds at most 32,765 bookmarks.
inline constexpr int kMaxStoreRows = 32766;
inline constexpr int kMaxBookmarks = kMaxStoreRows - 1;
inline constexpr int kBookmarkColumns = 5;

// The store's bytes for the list. Throws Failure when it holds more than 32,765 bookmarks or a text holds a
// character that windows-1252 cannot hold.
std::string FormatStore(const BookmarkList& bookmarks);

// Writes the list to the store at path, replacing it safely (the old store stays whole when anything fails).
// A store that holds anything this program would not write back the same (a damaged or hand-edited file)
// is first kept beside it under a free name from DamagedStoreName, so a save never destroys what the user
// had. Throws Failure with a short description when the store is not replaced.
void SaveBookmarks(const BookmarkList& bookmarks, const std::string& path);

struct StoreLoadReport {
    int bookmarksRead = 0;   // the bookmarks now in the list
    int beyondLimit = 0;     // readable bookmarks after the 32,765 the list holds, not in the list
    bool damaged = false;    // a save would not give back the file's bytes: something in it was not understood
    std::string unreadable;  // why the store could not be read (a folder or a named pipe in its place); empty: read
    int withoutLocation = 0; // rows in the list with texts but no location: they open nothing
};

// Reads the store at path into the list, in place of what it held. A missing, empty or unreadable store gives no
// bookmarks (unreadable: with the reason in the report). A damaged store gives every bookmark that can be read,
// whatever its header line announces (a cut-short or unclosed last field is taken as far as it goes), up to the 32,765
// the list holds. Never throws for what the file holds, and writes nothing.
StoreLoadReport LoadBookmarks(BookmarkList& bookmarks, const std::string& path);

// Keeps a copy of the store at path beside it under the first free name from DamagedStoreName (or the name of
// a copy kept before with the same bytes) and answers that name. Throws Failure when no copy could be made.
std::string KeepDamagedStore(const std::string& path);

// True when a copy of the store at path with its very bytes is kept already (KeepDamagedStore did so before):
// the damage has been told once, and the store has not been saved since.
bool DamagedStoreKept(const std::string& path);

// Where a damaged store is kept: "<path>.damaged" on the first try, then "<path>.damaged-2", "-3", ...
std::string DamagedStoreName(const std::string& path, int attempt);

// What the bookmark window tells of a store it cannot read (reason from StoreLoadReport::unreadable).
std::string UnreadableStoreMessage(const std::string& reason);
