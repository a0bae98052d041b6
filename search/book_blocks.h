#pragma once
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Reads the book page in large blocks and hands it out as runs of whole lines, so that the scan never
// sees a line cut in two. A line ends at CR or at CR LF; a CR LF split between two reads still ends one
// line. Every run begins at the start of a line and ends just behind a line's terminator, except the
// last run of a page whose last line has none.
class BookBlocks {
public:
    // Throws Failure ("File not found: ...") when the page cannot be opened.
    BookBlocks(const std::string& path, std::size_t blockSize);
    ~BookBlocks();
    BookBlocks(const BookBlocks&) = delete;
    BookBlocks& operator=(const BookBlocks&) = delete;

    // The next run, valid until the next call; nullopt at the end of the page. Throws Failure on a read error.
    std::optional<std::string_view> Next();

private:
    bool ReadMore();

    std::string path_;
    std::FILE* file_ = nullptr;
    std::size_t blockSize_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t begin_ = 0; // what is not handed out yet: [begin_, end_)
    std::size_t end_ = 0;
    bool atEnd_ = false;
    bool skipLineFeed_ = false; // the last run ended at a CR that was the last byte read
};
