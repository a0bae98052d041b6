#pragma once
#include "search/book_scan.h"

// A search's scan and its results page, the one path that the search window and the benchmark both take.
// False when the scan was stopped: no page is written then. A failure of the scan or a template that
// cannot be read passes to the caller (no page is written either); a failure to write the page is
// reported by WriteResultsPage.
bool ScanAndWriteResults(ScanState& state, const SearchKeyword& keyword, const SearchFiles& files,
                         const ScanControl& control = {});
