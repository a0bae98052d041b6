#pragma once
#include <optional>
#include <string>
#include <string_view>

// The query the book page reads (which section to show, where to scroll, whether to print itself) and the
// results page's print query: every address that asks a page for something is built here. The section and
// offset are written as given; nothing is escaped.
//
//   SectionAddress("/d/VivodeRaruvazudu.htm?section=", 7)             -> ".../VivodeRaruvazudu.htm?section=7"
//   BookmarkedSectionAddress(urlParam, "7", "1250")                    -> "...?section=7&bookmark=1250"
//   PrintSectionAddress(urlParam, 7)                                   -> "...?section=7&print=1"
//   PrintResultsAddress("/d/Search.htm")                               -> "/d/Search.htm?print=1"
//   AppendGoLinkTarget(out, "VivodeRaruvazudu.htm", "?section=", 3, "p12")
//                                                    appends "VivodeRaruvazudu.htm?section=3#p12"

// What follows the book page's name to name a section (Configuration's ParamString).
inline constexpr std::string_view kSectionQuery = "?section=";
inline constexpr std::string_view kBookmarkParameter = "&bookmark=";
inline constexpr std::string_view kPrintParameter = "&print=1";
inline constexpr std::string_view kPrintQuery = "?print=1";

// urlParam is the book page's address ending in kSectionQuery (Configuration's URLParam).
std::string SectionAddress(std::string_view urlParam, int section);
std::string BookmarkedSectionAddress(std::string_view urlParam, std::string_view section, std::string_view offset);
std::string PrintSectionAddress(std::string_view urlParam, int section);
std::string PrintResultsAddress(std::string_view urlSearch);

// The target of a search hit's link, relative to the results page; "#" and the anchor when the line has one
// (even an empty one). Appends to out, so that a scan building thousands of links allocates nothing for them.
void AppendGoLinkTarget(std::string& out, std::string_view vivodeFileName, std::string_view paramString, int section,
                        std::optional<std::string_view> anchor);
