#pragma once
#include <string>

class Configuration;

// The files a search reads and writes, and the parts of a hit's link. The window takes them from its
// Configuration; the benchmark from a folder of its own.
struct SearchFiles {
    std::string bookPage;        // URLPure
    std::string resultsTemplate; // URLSearchTemplate
    std::string resultsPage;     // URLSearch
    std::string vivodeFileName;  // VivodeFileName: links are relative to the results page's folder
    std::string paramString;     // ParamString
};

SearchFiles SearchFilesOf(const Configuration& config);

// The same file names in another folder: "/tmp/big" -> bookPage "/tmp/big/VivodeRaruvazudu.htm", ...
SearchFiles SearchFilesIn(const std::string& folder);
