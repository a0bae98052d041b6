#include "search/search_run.h"

std::optional<ResultsPageOutcome> ScanAndWriteResults(ScanState& state, const SearchKeyword& keyword,
                                                      const SearchFiles& files, const ScanControl& control)
{
    // The template first: without it there is no page to show, and the scan would be for nothing.
    const std::string templateText = ReadResultsTemplate(files.URLSearchTemplate);
    const std::optional<ResultsFragment> fragment = ScanBook(state, keyword, files, control);
    if (!fragment) {
        return std::nullopt;
    }
    return WriteResultsPage(*fragment, keyword, state.HitCount, templateText, files);
}
