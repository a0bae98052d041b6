/*
 * Derives every path and address from the executable's folder, the writable folder and the
 * version. The constructors delegate down to the three-path one, and WritableFolder chooses
 * between the data folder and the user's folder.
 */
#include "core/configuration.h"

#include "core/book_place.h"
#include "core/platform.h"

namespace {

std::string DataFolderOf(const std::string& applicationPath)
{
    return applicationPath + "/data/";
}

bool IsSystemInstall(const std::string& applicationPath)
{
    // A prefix test with the slash, so "/usr/local/x" counts as a system install while "/usrx"
    // does not.
    return applicationPath == "/usr" || applicationPath.starts_with("/usr/");
}

} // namespace

Configuration::Configuration()
    : Configuration(ThePlatform().facts->ApplicationPath(),
                    WritableFolder(ThePlatform().facts->ApplicationPath(), ThePlatform().facts->UserDataPath(),
                                   ThePlatform().facts->DataFolderWritable()),
                    ThePlatform().facts->MajorVersion(), ThePlatform().facts->MinorVersion())
{
}

// The data folder doubles as the writable folder, so the bookmark store and the results page sit
// beside the book page.
Configuration::Configuration(const std::string& applicationPath, int majorVersion, int minorVersion)
    : Configuration(applicationPath, DataFolderOf(applicationPath), majorVersion, minorVersion)
{
}

Configuration::Configuration(const std::string& applicationPath, const std::string& writableFolder, int majorVersion,
                             int minorVersion)
{
    const std::string dataFolder = DataFolderOf(applicationPath);
    bookmarks_ = writableFolder + "bookmarks.grd";
    paramString_ = kSectionQuery;
    vivodeFileName_ = "VivodeRaruvazudu.htm";
    // With version 1.0 this ends in "/VivodeRaruvazudu/Feedback.aspx?version=1.0".
    urlFeedback_ = std::string(kFeedbackBaseAddress) +
                   "/VivodeRaruvazudu/Feedback.aspx?version=" + std::to_string(majorVersion) + "." +
                   std::to_string(minorVersion);
    urlPure_ = dataFolder + vivodeFileName_;
    urlParam_ = urlPure_ + paramString_;
    urlSearch_ = writableFolder + "Search.htm";
    urlSearchTemplate_ = dataFolder + "Search.tpl";
}

std::string WritableFolder(const std::string& applicationPath, const std::string& userDataPath, bool dataFolderWritable)
{
    // Without a home there is no user's folder: the data folder is the only place left.
    if ((dataFolderWritable && !IsSystemInstall(applicationPath)) || userDataPath.empty()) {
        return DataFolderOf(applicationPath);
    }
    return userDataPath + "/";
}
