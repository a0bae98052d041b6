#pragma once
#include <cstdint>
#include <string>

#include "search/results_fragment.h"
#include "search/search_files.h"
#include "search/search_keyword.h"

// Writes the results page: the template (files.resultsTemplate) with "<count/>" replaced by the hit count,
// then "<keyword/>" by the keyword's page text, then "<result/>" by the fragment, each pass leaving alone
// what it inserted; then a final CR LF. A missing template gives a page holding only the CR LF, without a
// message. A failure to write is reported here (ReportError "Search") and never reaches the caller; when
// the page cannot even be opened (no folder, a folder in its place) the previous page stays.
//   template "<h1><count/> for <keyword/></h1><result/>", 2 hits for R&D
//   -> "<h1>2 for R&amp;D</h1>" + fragment + "\r\n"
void WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword, std::int16_t hitCount,
                      const SearchFiles& files);
