#include "search/book_blocks.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "core/common_routines.h"
#include "core/failure.h"
#include "core/regular_file.h"

BookBlocks::BookBlocks(const std::string& path, std::size_t blockSize)
    : path_(path), blockSize_(blockSize == 0 ? 1 : blockSize)
{
    const int fd = OpenRegularFileToRead(path);
    file_ = ::fdopen(fd, "rb");
    if (file_ == nullptr) {
        const int error = errno;
        ::close(fd);
        throw Failure(DescribeFileError(error, path));
    }
    // Our buffer is large already: reading straight into it saves a copy through the stream's own.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    capacity_ = 2 * blockSize_;
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
}

BookBlocks::~BookBlocks()
{
    std::fclose(file_);
}

bool BookBlocks::ReadMore()
{
    if (atEnd_) {
        return false;
    }
    if (end_ + blockSize_ > capacity_) {
        // Only a line longer than a block gets here: make room for it.
        const std::size_t bigger = std::max(2 * capacity_, end_ + blockSize_);
        auto grown = std::make_unique_for_overwrite<char[]>(bigger);
        std::memcpy(grown.get(), buffer_.get(), end_);
        buffer_ = std::move(grown);
        capacity_ = bigger;
    }
    std::size_t got = std::fread(buffer_.get() + end_, 1, blockSize_, file_);
    if (got < blockSize_) {
        if (std::ferror(file_) != 0) {
            throw Failure(DescribeFileError(errno, path_));
        }
        atEnd_ = true;
    }
    if (skipLineFeed_ && got > 0) {
        skipLineFeed_ = false;
        if (buffer_[end_] == '\n') {
            std::memmove(buffer_.get() + end_, buffer_.get() + end_ + 1, got - 1);
            --got;
        }
    }
    end_ += got;
    return true;
}

std::optional<std::string_view> BookBlocks::Next()
{
    // What is left holds no CR: it is the start of a line that the next read completes.
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
    std::size_t searched = end_;
    for (;;) {
        if (!ReadMore()) {
            if (end_ == 0) {
                return std::nullopt;
            }
            begin_ = end_; // the page's last line, without a terminator
            return std::string_view(buffer_.get(), end_);
        }
        const std::string_view fresh(buffer_.get() + searched, end_ - searched);
        const std::size_t lastCr = fresh.rfind('\r');
        if (lastCr == std::string_view::npos) {
            searched = end_;
            continue;
        }
        std::size_t runEnd = searched + lastCr + 1;
        if (runEnd < end_) {
            if (buffer_[runEnd] == '\n') {
                ++runEnd;
            }
        } else if (!atEnd_) {
            skipLineFeed_ = true; // its LF, if any, comes with the next read
        }
        begin_ = runEnd;
        return std::string_view(buffer_.get(), runEnd);
    }
}
