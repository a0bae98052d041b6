#include "search/search_run.h"

#include "search/results_page.h"

bool ScanAndWriteResults(ScanState& state, const SearchKeyword& keyword, const SearchFiles& files,
                         const ScanControl& control)
{
    const std::optional<ResultsFragment> fragment = ScanBook(state, keyword, files, control);
    if (!fragment) {
        return false;
    }
    WriteResultsPage(*fragment, keyword, state.HitCount, files);
    return true;
}
