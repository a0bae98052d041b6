#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/configuration.h"

// A place in the book, and the one home that turns places into the texts that carry them: the book page's
// address, the bookmark store's location, the kept reading place, and the print addresses. Every other file
// works with the types below. Nothing in an address is escaped: a section and an anchor name are written as
// they are.

// The passage at the top of the view: the paragraph's named anchor, and how many characters into the
// paragraph's text the first line shown starts. It names the same text at every zoom and window width.
struct Passage {
    std::string anchor;
    int charsIn = 0;

    bool operator==(const Passage&) const = default;
};

struct BookPlace {
    int section = 0;
    std::optional<int> offset;      // the page's scroll offset in CSS pixels; nullopt: the section's top
    std::optional<Passage> passage; // when known, it wins over the offset

    bool operator==(const BookPlace&) const = default;
};

// Where the view stands now: its scroll offset and, on a book section, the passage at its top.
struct ViewTop {
    int offset = 0;
    std::optional<Passage> passage;

    bool operator==(const ViewTop&) const = default;
};

// What the reader asks to print: a section of the book or the results page.
struct PrintRequest {
    enum class What { Section, Results };
    What what = What::Section;
    int section = 0; // with Section
    bool preview = false;
};

// What follows the book page's name to name a section (Configuration's ParamString).
inline constexpr std::string_view kSectionQuery = "?section=";

// The address of a place. The offset travels as "&bookmark=", the passage's anchor as "#anchor" when there is
// no offset (the page scrolls to one of the two by itself; the view then puts the passage's line at the top).
//   (urlParam, {7})                       -> ".../VivodeRaruvazudu.htm?section=7"
//   (urlParam, {7, 1250})                 -> "...?section=7&bookmark=1250"
//   (urlParam, {3, nullopt, {"c3p12", 0}}) -> "...?section=3#c3p12"
std::string PlaceAddress(std::string_view urlParam, const BookPlace& place);

// The address that asks a page to print itself: "...?section=9&print=1", or URLSearch + "?print=1".
std::string PrintAddress(const Configuration& config, const PrintRequest& request);

// An address split at the first "?" after the last "/" (a folder may hold "?", a query never holds "/"),
// and its query at the first "#":
//   "/d/b.htm?section=1&bookmark=5"  -> {"/d/b.htm", "section=1&bookmark=5", "", true, false}
//   "/my?books/b.htm?section=3#c3p1" -> {"/my?books/b.htm", "section=3", "c3p1", true, true}
struct AddressParts {
    std::string path;
    std::string query;     // without "?"
    std::string fragment;  // without "#"
    bool hasQuery = false; // "a.htm?" has an empty query
    bool hasFragment = false;
};
AddressParts SplitAddress(std::string_view address);

// What an address of the view shows, from its file name, query and fragment.
struct AddressedPage {
    enum class Kind {
        Other,   // no page yet, or one of neither kind below
        Book,    // the book page
        Results, // the search results page
    };
    Kind kind = Kind::Other;
    std::optional<BookPlace> place; // Book: the section its query names (nullopt when it names none)
};
//   ("VivodeRaruvazudu.htm", "section=9&bookmark=40", "")  -> Book, {9, 40}
//   ("VivodeRaruvazudu.htm", "section=3", "c3p12")         -> Book, {3, nullopt, {"c3p12", 0}}
//   ("VivodeRaruvazudu.htm", "section=x", "")              -> Book, no place
//   ("Search.htm", "", "")                                 -> Results
AddressedPage PageOfAddress(const Configuration& config, std::string_view fileName, std::string_view query,
                            std::string_view fragment);

// The reader's own scheme for the pages it reads in pieces (see ServedInPieces); its addresses are one host,
// the file's path and, like a file's, a query and a fragment:
//   "vivode://pages/opt/vivode/data/VivodeRaruvazudu.htm?section=3"
inline constexpr std::string_view kPageScheme = "vivode";
inline constexpr std::string_view kPageHost = "pages";

// Whether path is one of the two pages the view reads through kPageScheme: the book page in the data folder
// or under its own name beside the results page (the link that keeps the results page's links working), and
// the results page. Every other path, however alike, is not:
//   ("/opt/vivode/data/VivodeRaruvazudu.htm") -> true;  ("/home/ann/.local/share/V/R/Search.htm") -> true
//   ("/opt/vivode/data/Search.tpl") -> false;  ("/opt/vivode/data/../data/VivodeRaruvazudu.htm") -> false
bool ServedInPieces(const Configuration& config, std::string_view path);

// The value of one parameter of a query, as written: ("section=5&bookmark=7", "bookmark") -> "7"; nullopt
// when the query lacks it.
std::optional<std::string_view> QueryValue(std::string_view query, std::string_view name);

// A whole decimal number and nothing else: "12" -> 12, "-1" -> -1; "", "5x", " 5" -> nullopt.
std::optional<int> WholeNumber(std::string_view text);

// A bookmark's location in the store: the section, ";", the offset. An unknown offset writes "7;", which
// opens the section's top.
//   (7, 1250) -> "7;1250";  (7, nullopt) -> "7;"
std::string LocationText(int section, std::optional<int> offset);

// A stored location read back. The text before the first ";" is the section, the text after it up to the
// next ";" (or the end) the offset. nullopt when it names no place: fewer than 2 characters, no ";" after the
// first character, or a section that is not a whole number from 0 up. An offset that is not a whole number
// from 0 up opens the section's top.
//   "7;1250" -> {7, 1250};  "7;" -> {7};  "7;12;3" -> {7, 12};  "7;abc" -> {7};  "x;5", ";5", "7" -> nullopt
std::optional<BookPlace> PlaceOfLocation(std::string_view location);

// The kept reading place: "section;offset", then ";anchor;chars" when the passage is known. A damaged text
// reads as nullopt.
//   {7, 300, {"c7p12", 40}} -> "7;300;c7p12;40";  "7;300" -> {7, 300}
std::string ReadingPlaceText(const BookPlace& place);
std::optional<BookPlace> PlaceOfReadingText(std::string_view text);

// A passage as one text, "anchor;chars", and back: "c7p12;40" <-> {"c7p12", 40}. An anchor name holds no ";".
std::string PassageText(const Passage& passage);
std::optional<Passage> PassageOfText(std::string_view text);

// The target of a search hit's link, relative to the results page; "#" and the anchor when the line has one
// (even an empty one). Appends to out, so that a scan building thousands of links allocates nothing for them.
//   (out, "VivodeRaruvazudu.htm", "?section=", 3, "p12") appends "VivodeRaruvazudu.htm?section=3#p12"
void AppendGoLinkTarget(std::string& out, std::string_view vivodeFileName, std::string_view paramString, int section,
                        std::optional<std::string_view> anchor);
