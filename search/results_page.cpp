/*
 * Makes the results page from the template. The count and the keyword go in by text replacement
 * into new strings. The page is then written as a list of views over that text and the fragment's
 * pieces, so the fragment is never joined into one string. A failure to write is reported here and
 * comes back as an outcome with written false, not as an exception.
 */
#include "search/results_page.h"

#include <cerrno>
#include <exception>
#include <string_view>
#include <vector>

#include "core/common_routines.h"
#include "core/failure.h"
#include "core/store_file.h"

namespace {

constexpr std::string_view kResultPlaceholder = "<result/>";
constexpr const char* kPageKeptAdvice =
    "The results of the last search are kept. Free some space on the disk, or make the folder writable, "
    "and search again.";

std::string ReplaceAll(std::string_view text, std::string_view placeholder, std::string_view replacement)
{
    std::string out;
    std::size_t done = 0;
    // Each search runs on the original text and resumes after the last placeholder, so replacement
    // text is never scanned again.
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, done)) {
        out.append(text, done, at - done);
        out.append(replacement);
        done = at + placeholder.size();
    }
    out.append(text, done);
    return out;
}

} // namespace

std::string ReadResultsTemplate(const std::string& path)
{
    const std::optional<std::string> text = ReadFileIfExists(path);
    if (!text) {
        throw Failure(DescribeFileError(ENOENT, path));
    }
    if (text->empty()) {
        throw Failure("The results template is empty: " + path +
                      "\r\nReinstall the program to get the template back; the last results are kept.");
    }
    return *text;
}

std::string NoPlaceForHitsNotice(const std::string& templatePath)
{
    return "The results template has no place for the hits (no <result/> in it): " + templatePath;
}

ResultsPageOutcome WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword,
                                    std::int16_t hitCount, const SearchFiles& files)
{
    return WriteResultsPage(fragment, keyword, hitCount, ReadResultsTemplate(files.URLSearchTemplate), files);
}

ResultsPageOutcome WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword,
                                    std::int16_t hitCount, const std::string& templateText, const SearchFiles& files)
{
    // The count goes in before the keyword. The keyword's page text has '<' escaped, so a keyword
    // typed as "<result/>" becomes "&lt;result/&gt;" and is not taken for a placeholder by the
    // last pass.
    const std::string counted = ReplaceAll(templateText, "<count/>", std::to_string(hitCount));
    const std::string named = ReplaceAll(counted, "<keyword/>", keyword.pageText);

    // The last pass would copy the whole fragment into the page; the page is written in parts instead:
    // the template's text with the fragment's pieces wherever "<result/>" stood.
    std::vector<std::string_view> parts;
    std::string_view rest = named;
    // Every "<result/>" gets all the pieces, so a template with two shows the hits twice. The
    // views point into named and into the fragment, which must stay unchanged until the write
    // below returns.
    for (std::size_t at = rest.find(kResultPlaceholder); at != std::string_view::npos;
         at = rest.find(kResultPlaceholder)) {
        parts.push_back(rest.substr(0, at));
        parts.insert(parts.end(), fragment.Pieces().begin(), fragment.Pieces().end());
        rest.remove_prefix(at + kResultPlaceholder.size());
    }
    parts.push_back(rest);
    parts.emplace_back("\r\n");
    ResultsPageOutcome outcome;
    outcome.hits = hitCount;
    try {
        // Not flushed: the page can be made again, and a search should not wait for the disk.
        ReplaceFileSafely(files.URLSearch, parts, Durability::Unflushed);
        outcome.written = true;
    } catch (const std::exception& failure) {
        // The outcome returns with written false and no notice; hits is already set.
        ReportError("Search", std::string(failure.what()) + "\r\n" + kPageKeptAdvice);
        return outcome;
    }
    // The check looks at the template as read, and runs only after a successful write.
    if (templateText.find(kResultPlaceholder) == std::string::npos) {
        outcome.notice = NoPlaceForHitsNotice(files.URLSearchTemplate);
    }
    return outcome;
}

std::string FoundNoticeText(int hits)
{
    return std::to_string(hits) + " line(s) found";
}
