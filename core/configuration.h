#pragma once
#include <string>
#include <string_view>

// Where the program's files lie and how its addresses are formed. Every value is fixed at creation from the
// folder of the executable, the folder for the files the program writes and the major and minor version;
// paths are UTF-8 and plain concatenations (nothing escaped or encoded).
//
//   Configuration("/opt/vivode", 1, 0).URLParam() == "/opt/vivode/data/VivodeRaruvazudu.htm?section="
//
// The book page and the results template are always read from the data folder beside the executable; the
// results page and the bookmark store live in the writable folder (see WritableFolder).
class Configuration {
public:
    // From the running program's facts (ThePlatform().facts).
    Configuration();
    // Everything in the data folder beside the executable.
    Configuration(const std::string& applicationPath, int majorVersion, int minorVersion);
    // writableFolder ends in "/".
    Configuration(const std::string& applicationPath, const std::string& writableFolder, int majorVersion,
                  int minorVersion);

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

// The folder that takes the results page and the bookmark store, ending in "/": the data folder beside the
// executable while it can be written and the program is not a system install (under /usr), otherwise the
// user's own folder.
//   WritableFolder("/home/ann/vivode", "/home/ann/.local/share/V/R", true)  == "/home/ann/vivode/data/"
//   WritableFolder("/usr/lib/vivode-reader", "/home/ann/.local/share/V/R", true) == "/home/ann/.local/share/V/R/"
std::string WritableFolder(const std::string& applicationPath, const std::string& userDataPath,
                           bool dataFolderWritable);

// The bookmarks' passages, kept beside the bookmark store (bookmarks/passage_file.h); its name is read where
// left-over saves are cleared away too.
inline constexpr std::string_view kPassagesFileName = "bookmarks.passages";

// Our feedback server; "example" is a reserved top-level domain.
inline constexpr const char* kFeedbackBaseAddress = "http://feedback.vivode.example";
