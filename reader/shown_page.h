#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/book_place.h"
#include "core/reader_link.h"
#include "reader/contents_table.h"

// What the reader's view shows, told from the page its address names and the contents:
//   Book {9, 40}  -> Book, section 9, the title of node 10
//   Book {-1}     -> Book, section -1, no title
//   Results       -> Results
PageShown ShownPageOf(const AddressedPage& page, const std::vector<ContentsNode>& contents);

// The node of the contents that follows the page shown: the node of the shown section, or nullopt (none
// chosen) on the results page, another page, a section the contents lack, and section 0 while it is the page
// shown at start (nothing is chosen before the reader chooses).
//   (Book {5}, false) -> 6;  (Book {0}, true) -> nullopt;  (Book {0}, false) -> 1;  (Results, false) -> nullopt
std::optional<int> NodeFollowingPage(const AddressedPage& page, bool startPage,
                                     const std::vector<ContentsNode>& contents);

// The place read when a page is shown: the shown section, at the passage or offset its address names, or
// nullopt when the page is no section the contents hold (the results page, another page, section -1).
std::optional<BookPlace> PlaceReadOf(const AddressedPage& page, const std::vector<ContentsNode>& contents);

// Whether a place read replaces the one kept for Continue Reading: the page shown at start, at its top, is where
// every start opens anyway, so it keeps the place read before.
//   ({0}, true) -> false;  ({0, 0}, true) -> false;  ({0, 300}, true) -> true;  ({0}, false) -> true
bool WorthKeeping(const BookPlace& place, bool startPage);
