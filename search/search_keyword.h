#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The keyword of a search in the forms the scan and the results page need. It arrives as typed (UTF-8);
// the book is windows-1252, so the keyword is matched as windows-1252 bytes, and only when every one of
// its characters exists in that code page: a keyword holding, say, an Arabic letter finds nothing rather
// than matching a substitute such as "?".
struct SearchKeyword {
    std::string typed;               // UTF-8, as typed
    std::optional<std::string> ansi; // windows-1252 bytes; nullopt when some character has no byte
    std::string folded;              // ansi folded as the scan compares it, SearchFold ("" when no ansi)
    std::string pageText;            // windows-1252 bytes for the results page, HTML-escaped
};

// "Ri<v>er" -> {typed "Ri<v>er", ansi "Ri<v>er", folded "ri<v>er", pageText "Ri&lt;v&gt;er"}
// "a\u0645" -> {ansi nullopt, pageText "a&#1605;"}
SearchKeyword MakeSearchKeyword(std::string_view typedUtf8);

// True when the typed keyword has fewer than 2 characters (code points), or only spaces: "", "a", "\u00e9",
// "   ". Such a keyword is refused before anything is read.
bool KeywordTooShort(std::string_view typedUtf8);

// The text the window shows for such a keyword.
inline constexpr const char* kKeywordTooShortMessage = "Please enter atleast 2 characters for search.!!";

// How the scan compares windows-1252 text: letters in either case are one (the code page's own pairs), and
// the curly quotes are the straight ones, so that "merchant's" as typed finds the book's curly apostrophe.
//   0x91, 0x92 -> '\'';  0x93, 0x94 -> '"';  'A' -> 'a';  0xC9 -> 0xE9
const std::array<unsigned char, 256>& SearchFoldTable();
std::string SearchFold(std::string_view ansi);

// The bytes that fold to one byte, as one quick test: a byte b can fold to it only when
// (b | orMask) == value. The test passes every such byte and a few others.
//   'a' -> {0x20, 'a'} ('a', 'A');  '\'' -> {0xB7, 0xB7} ('\'', 0x91, 0x92 and others)
struct FoldForms {
    unsigned char orMask = 0;
    unsigned char value = 0;
};
FoldForms FormsFoldingTo(unsigned char folded);

// The characters a hit's word may be made of, position by position, by the scan's own rules (letter case,
// curly quotes), for marking the word where the page shows it. Each entry is UTF-8. Empty when the keyword
// finds nothing (no windows-1252 form).
//   "it's" -> {"Ii", "Tt", "'\u2018\u2019", "Ss"} (each entry holding every such character, in byte order)
std::vector<std::string> MarkedCharacters(const SearchKeyword& keyword);

// The keyword's text for a page: & < > " become references, a character without a windows-1252 byte
// becomes a numeric reference (U+0645 -> "&#1605;"), everything else its byte.
std::string KeywordPageText(std::string_view typedUtf8);
