#pragma once
#include <optional>

#include "search/book_scan.h"
#include "search/results_page.h"

// A search's scan and its results page, the one path that the search window and the benchmark both take.
// nullopt when the scan was stopped: no page is written then. A failure of the scan or a template that
// cannot be read passes to the caller (no page is written either); a failure to write the page is
// reported by WriteResultsPage, and the outcome says the page was not written.
std::optional<ResultsPageOutcome> ScanAndWriteResults(ScanState& state, const SearchKeyword& keyword,
                                                      const SearchFiles& files, const ScanControl& control = {});
