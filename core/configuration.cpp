#include "core/configuration.h"

#include "core/platform.h"

Configuration::Configuration()
    : Configuration(ThePlatform().facts->ApplicationPath(), ThePlatform().facts->MajorVersion(),
                    ThePlatform().facts->MinorVersion())
{
}

Configuration::Configuration(const std::string& applicationPath, int majorVersion, int minorVersion)
{
    const std::string dataFolder = applicationPath + "/data/";
    bookmarks_ = dataFolder + "bookmarks.grd";
    paramString_ = "?section=";
    vivodeFileName_ = "VivodeRaruvazudu.htm";
    urlFeedback_ = std::string(kFeedbackBaseAddress) + "/VivodeRaruvazudu/Feedback.aspx?version=" +
                   std::to_string(majorVersion) + "." + std::to_string(minorVersion);
    urlPure_ = dataFolder + vivodeFileName_;
    urlParam_ = urlPure_ + paramString_;
    urlSearch_ = dataFolder + "Search.htm";
    urlSearchTemplate_ = dataFolder + "Search.tpl";
}
