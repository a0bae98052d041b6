#include "core/writable_folder.h"

#include <filesystem>
#include <system_error>

#include "core/configuration.h"

namespace fs = std::filesystem;

std::string PrepareWritableFolder(const Configuration& config)
{
    const fs::path folder = fs::path(config.URLSearch()).parent_path();
    const fs::path bookPage(config.URLPure());
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return "cannot make " + folder.string() + ": " + error.message();
    }
    const fs::path link = folder / config.VivodeFileName();
    if (link == bookPage) {
        return {};
    }
    const fs::file_status status = fs::symlink_status(link, error);
    if (fs::is_symlink(status)) {
        if (fs::read_symlink(link, error) == bookPage && !error) {
            return {};
        }
        fs::remove(link, error);
    } else if (fs::exists(status)) {
        return {};
    }
    fs::create_symlink(bookPage, link, error);
    return error ? "cannot link " + link.string() + ": " + error.message() : std::string();
}
