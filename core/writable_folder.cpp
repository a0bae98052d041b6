#include "core/writable_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/configuration.h"

namespace fs = std::filesystem;

namespace {

// Makes folder and the folders above it that are missing, each for the user alone (0700): bookmarks and
// comments are nobody else's business. Folders that exist are left as they are.
std::string MakePrivateFolders(const fs::path& folder)
{
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        if (made.empty() || made == made.root_path()) {
            continue;
        }
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return "cannot make " + made.string() + ": " + std::strerror(errno);
        }
    }
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return "cannot make " + folder.string() + ": " + std::strerror(ENOTDIR);
    }
    if (::access(folder.c_str(), W_OK) != 0) {
        return "cannot write in " + folder.string() + ": " + std::strerror(errno);
    }
    return {};
}

} // namespace

std::string PrepareWritableFolder(const Configuration& config)
{
    const fs::path folder = fs::path(config.URLSearch()).parent_path();
    const fs::path bookPage(config.URLPure());
    if (std::string problem = MakePrivateFolders(folder); !problem.empty()) {
        return problem;
    }
    const fs::path link = folder / config.VivodeFileName();
    if (link == bookPage) {
        return {};
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(link, error);
    if (fs::is_symlink(status)) {
        if (fs::read_symlink(link, error) == bookPage && !error) {
            return {};
        }
        fs::remove(link, error);
    } else if (fs::is_regular_file(status)) {
        return {}; // a copy of the user's own
    } else if (fs::is_directory(status)) {
        // A folder may hold anything of the user's: it is told, never removed.
        return "a folder stands where the link to the book page belongs: " + link.string() +
               "; move it away so that the search results can open the book";
    } else if (fs::exists(status)) {
        // A named pipe, device or socket in its place would hang whatever opens it.
        fs::remove(link, error);
        if (error) {
            return "cannot remove " + link.string() + " (not the book page): " + error.message();
        }
    }
    fs::create_symlink(bookPage, link, error);
    return error ? "cannot link " + link.string() + ": " + error.message() : std::string();
}

std::string WritableFolderNotice(const std::string& problem)
{
    return "Searches and bookmarks cannot be saved: " + problem +
           ". Make that folder writable (or free some space), then start the reader again.";
}
