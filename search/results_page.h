#pragma once
#include <cstdint>
#include <string>

#include "search/results_fragment.h"
#include "search/search_files.h"
#include "search/search_keyword.h"

// The results template's bytes. Throws Failure ("File not found: ...", "Is a directory: ...") when it
// cannot be read: a page made without it would be blank.
std::string ReadResultsTemplate(const std::string& path);

// Writes the results page: the template text with "<count/>" replaced by the hit count, then "<keyword/>"
// by the keyword's page text, then "<result/>" by the fragment, each pass leaving alone what it inserted;
// then a final CR LF. A failure to write is reported here (ReportError "Search") and never reaches the
// caller; when the page cannot even be opened (no folder, a folder in its place) the previous page stays.
//   template "<h1><count/> for <keyword/></h1><result/>", 2 hits for R&D
//   -> "<h1>2 for R&amp;D</h1>" + fragment + "\r\n"
void WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword, std::int16_t hitCount,
                      const std::string& templateText, const SearchFiles& files);

// The same with the template read from files.URLSearchTemplate: a template that cannot be read throws
// Failure, and no page is written.
void WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword, std::int16_t hitCount,
                      const SearchFiles& files);
