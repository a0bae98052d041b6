#pragma once
#include <string>

class Configuration;

// The files a search reads and writes, and the parts of a hit's link, under Configuration's names. The
// window takes them from its Configuration; the benchmark from a folder of its own.
struct SearchFiles {
    std::string URLPure;           // the book page
    std::string URLSearchTemplate; // the results template
    std::string URLSearch;         // the results page
    std::string VivodeFileName;    // links are relative to the results page's folder
    std::string ParamString;
};

SearchFiles SearchFilesOf(const Configuration& config);

// The same file names in another folder: "/tmp/big" -> URLPure "/tmp/big/VivodeRaruvazudu.htm", ...
SearchFiles SearchFilesIn(const std::string& folder);
