#include "search/search_files.h"

#include <filesystem>

#include "core/configuration.h"

SearchFiles SearchFilesOf(const Configuration& config)
{
    return {config.URLPure(), config.URLSearchTemplate(), config.URLSearch(), config.VivodeFileName(),
            config.ParamString()};
}

SearchFiles SearchFilesIn(const std::string& folder)
{
    // The names come from Configuration, so the benchmark reads and writes what the window does.
    const Configuration names(".", 0, 0);
    const auto inFolder = [&](const std::string& path) {
        return (std::filesystem::path(folder) / std::filesystem::path(path).filename()).string();
    };
    return {inFolder(names.URLPure()), inFolder(names.URLSearchTemplate()), inFolder(names.URLSearch()),
            names.VivodeFileName(), names.ParamString()};
}
