#pragma once
#include <cstdint>
#include <string>

#include "search/results_fragment.h"
#include "search/search_files.h"
#include "search/search_keyword.h"

// The results template's bytes. Throws Failure ("File not found: ...", "Not a regular file (a folder): ...",
// "The results template is empty: ...") when it cannot be read or holds nothing: a page made without it would
// be blank, so the earlier page is kept.
std::string ReadResultsTemplate(const std::string& path);

// What became of a results page.
struct ResultsPageOutcome {
    bool written = false; // false: the failure was told, and the earlier page is on disk, whole
    std::string notice;   // for a page written: what the user should know about it (empty: nothing)
    int hits = 0;         // the lines found, as the page counts them
};

// What the reader announces once a results page is written: 246 -> "246 line(s) found", as the page says it.
std::string FoundNoticeText(int hits);

// Writes the results page: the template text with "<count/>" replaced by the hit count, then "<keyword/>"
// by the keyword's page text, then "<result/>" by the fragment, each pass leaving alone what it inserted;
// then a final CR LF. The page replaces the earlier one whole (ReplaceFileSafely, not flushed): a link in its
// place is replaced, not followed. A failure to write is reported here (ReportError "Search") and never
// reaches the caller, and the earlier page stays whole. A template without "<result/>" still gives its page,
// with a notice that the hits have no place in it.
//   template "<h1><count/> for <keyword/></h1><result/>", 2 hits for R&D
//   -> "<h1>2 for R&amp;D</h1>" + fragment + "\r\n"
ResultsPageOutcome WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword,
                                    std::int16_t hitCount, const std::string& templateText, const SearchFiles& files);

// The same with the template read from files.URLSearchTemplate: a template that cannot be read throws
// Failure, and no page is written.
ResultsPageOutcome WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword,
                                    std::int16_t hitCount, const SearchFiles& files);

// The notice for a template without "<result/>".
std::string NoPlaceForHitsNotice(const std::string& templatePath);
