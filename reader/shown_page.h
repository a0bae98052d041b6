#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/configuration.h"
#include "core/reader_link.h"
#include "reader/contents_table.h"

// What the reader's view shows, told from the file name and query of the page's address.
//   ("VivodeRaruvazudu.htm", "section=9&bookmark=40") -> Book, section 9, the title of node 10
//   ("VivodeRaruvazudu.htm", "section=-1")            -> Book, section -1, no title
//   ("Search.htm", "print=1")                        -> Results
//   ("", "")                                          -> Nothing
PageShown ShownPageOf(const std::string& fileName, const std::string& query, const std::vector<ContentsNode>& contents,
                      const Configuration& config);

struct AddressParts {
    std::string fileName; // the last part of the path
    std::string query;    // without "?" and without a "#" part
};

// The file name and query of an address the reader hands to its view:
//   "/d/VivodeRaruvazudu.htm?section=5#p12" -> {"VivodeRaruvazudu.htm", "section=5"}
AddressParts PartsOfAddress(const std::string& address);

// The value of one parameter of a query, as written: ("section=5&bookmark=7", "bookmark") -> "7"; nullopt
// when the query lacks it.
std::optional<std::string> QueryValue(const std::string& query, const std::string& name);

// A whole decimal number and nothing else: "12" -> 12, "-1" -> -1; "", "5x", " 5" -> nullopt.
std::optional<int> WholeNumber(std::string_view text);
