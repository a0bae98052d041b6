#pragma once
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "search/search_files.h"

// The data folder a fuzzer scans its books in: one of its own (by process id) in memory where /dev/shm can be
// written, made on first use.
inline const SearchFiles& ScratchFiles()
{
    static const SearchFiles files = [] {
        const std::string folder = (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
                                   "/vivode-fuzz-book-" + std::to_string(getpid());
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
            std::abort();
        }
        return SearchFilesIn(folder);
    }();
    return files;
}

// Makes the book page of the scratch folder hold exactly these bytes.
inline void WriteScratchBook(std::string_view book)
{
    std::FILE* file = std::fopen(ScratchFiles().URLPure.c_str(), "wb");
    if (file == nullptr || std::fwrite(book.data(), 1, book.size(), file) != book.size() || std::fclose(file) != 0) {
        std::abort();
    }
}
