/*
 * Finds and deletes the temporary files that interrupted saves leave behind. SavingProcessOf reads
 * the process id from a name of the form store + ".saving-" + digits, and ProcessRuns asks the
 * system whether that id is alive. RemoveLeftOverSaves walks one folder and removes each plain
 * file whose saver is gone.
 */
#include "core/leftover_saves.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "core/configuration.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSavingSuffix = ".saving-";

} // namespace

std::optional<int> SavingProcessOf(std::string_view fileName, const std::vector<std::string>& storeNames)
{
    for (const std::string& store : storeNames) {
        if (!fileName.starts_with(store) || !fileName.substr(store.size()).starts_with(kSavingSuffix)) {
            continue;
        }
        const std::string_view digits = fileName.substr(store.size() + kSavingSuffix.size());
        int processId = 0;
        // "1234" parses whole; "12x" stops at 'x', so end falls short, and a value beyond int
        // reports an error.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), processId);
        // The id must be positive because kill with 0 or a negative id addresses process groups,
        // not one process.
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && digits[0] != '-' &&
            processId > 0) {
            return processId;
        }
    }
    return std::nullopt;
}

bool ProcessRuns(int processId)
{
    // Signal 0 only tests the id; any failure other than ESRCH, such as EPERM for another user's
    // process, counts as running.
    return !(::kill(processId, 0) == -1 && errno == ESRCH);
}

std::vector<std::string> RemoveLeftOverSaves(const std::string& folder, const std::vector<std::string>& storeNames)
{
    std::vector<std::string> removed;
    std::error_code error;
    // When the folder cannot be opened, the error is set and the loop removes nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::optional<int> processId = SavingProcessOf(name, storeNames);
        // Only plain files: never through a link, never a folder.
        if (processId && entry.is_regular_file(error) && !entry.is_symlink(error) && !ProcessRuns(*processId) &&
            fs::remove(entry.path(), error)) {
            removed.push_back(name);
        }
    }
    std::sort(removed.begin(), removed.end());
    return removed;
}

std::vector<std::string> RemoveLeftOverSaves(const Configuration& config)
{
    const fs::path store(config.Bookmarks());
    // The folder is the bookmark store's parent, e.g. "/h/data/" for "/h/data/bookmarks.grd".
    return RemoveLeftOverSaves(store.parent_path().string(), {store.filename().string(), std::string(kPassagesFileName),
                                                              fs::path(config.URLSearch()).filename().string()});
}
