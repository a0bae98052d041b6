#include "search/results_page.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "core/common_routines.h"
#include "core/failure.h"

namespace {

constexpr std::string_view kResultPlaceholder = "<result/>";

std::string ReplaceAll(std::string_view text, std::string_view placeholder, std::string_view replacement)
{
    std::string out;
    std::size_t done = 0;
    for (std::size_t at = text.find(placeholder); at != std::string_view::npos; at = text.find(placeholder, done)) {
        out.append(text, done, at - done);
        out.append(replacement);
        done = at + placeholder.size();
    }
    out.append(text, done);
    return out;
}

// Writes the page over the last one in place and then cuts it to its length. Emptying the file first would
// make the system wait until the last page has reached the disk before it lets the new one in.
void OverwriteFile(const std::string& path, const std::vector<std::string_view>& parts)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw Failure(DescribeFileError(errno, path));
    }
    off_t length = 0;
    const auto fail = [&](int error) {
        // No bytes of the last page after what was written of this one; the write error is the one told.
        [[maybe_unused]] const int cut = ::ftruncate(fd, length);
        ::close(fd);
        throw Failure(DescribeFileError(error, path));
    };
    for (const std::string_view part : parts) {
        if (const int error = WriteAll(fd, part); error != 0) {
            fail(error);
        }
        length += static_cast<off_t>(part.size());
    }
    if (::ftruncate(fd, length) != 0) {
        fail(errno);
    }
    if (::close(fd) != 0) {
        throw Failure(DescribeFileError(errno, path));
    }
}

} // namespace

std::string ReadResultsTemplate(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        throw Failure(DescribeFileError(errno, path));
    }
    std::string text;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
    }
    const int error = std::ferror(file) != 0 ? errno : 0;
    std::fclose(file);
    if (error != 0) {
        throw Failure(DescribeFileError(error, path));
    }
    return text;
}

void WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword, std::int16_t hitCount,
                      const SearchFiles& files)
{
    WriteResultsPage(fragment, keyword, hitCount, ReadResultsTemplate(files.URLSearchTemplate), files);
}

void WriteResultsPage(const ResultsFragment& fragment, const SearchKeyword& keyword, std::int16_t hitCount,
                      const std::string& templateText, const SearchFiles& files)
{
    const std::string counted = ReplaceAll(templateText, "<count/>", std::to_string(hitCount));
    const std::string named = ReplaceAll(counted, "<keyword/>", keyword.pageText);

    // The last pass would copy the whole fragment into the page; the page is written in parts instead:
    // the template's text with the fragment's pieces wherever "<result/>" stood.
    std::vector<std::string_view> parts;
    std::string_view rest = named;
    for (std::size_t at = rest.find(kResultPlaceholder); at != std::string_view::npos;
         at = rest.find(kResultPlaceholder)) {
        parts.push_back(rest.substr(0, at));
        parts.insert(parts.end(), fragment.Pieces().begin(), fragment.Pieces().end());
        rest.remove_prefix(at + kResultPlaceholder.size());
    }
    parts.push_back(rest);
    parts.emplace_back("\r\n");
    try {
        OverwriteFile(files.URLSearch, parts);
    } catch (const std::exception& failure) {
        ReportError("Search", failure.what());
    }
}
