#pragma once
#include <string>

// Where the program's files lie and how its addresses are formed. Every value is fixed at creation from the
// folder of the executable and the major and minor version; paths are UTF-8 and plain concatenations
// (nothing escaped or encoded).
//
//   Configuration("/opt/vivode", 1, 0).URLParam() == "/opt/vivode/data/VivodeRaruvazudu.htm?section="
class Configuration {
public:
    // From the running program's facts (ThePlatform().facts).
    Configuration();
    Configuration(const std::string& applicationPath, int majorVersion, int minorVersion);

    const std::string& Bookmarks() const { return bookmarks_; }
    const std::string& ParamString() const { return paramString_; }
    const std::string& VivodeFileName() const { return vivodeFileName_; }
    const std::string& URLFeedback() const { return urlFeedback_; }
    const std::string& URLParam() const { return urlParam_; }
    const std::string& URLPure() const { return urlPure_; }
    const std::string& URLSearch() const { return urlSearch_; }
    const std::string& URLSearchTemplate() const { return urlSearchTemplate_; }

private:
    std::string bookmarks_;
    std::string paramString_;
    std::string vivodeFileName_;
    std::string urlFeedback_;
    std::string urlParam_;
    std::string urlPure_;
    std::string urlSearch_;
    std::string urlSearchTemplate_;
};

// Our feedback server; "example" is a reserved top-level domain.
inline constexpr const char* kFeedbackBaseAddress = "http://feedback.vivode.example";
