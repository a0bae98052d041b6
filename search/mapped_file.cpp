/*
 * Maps a regular file read-only into memory. When fstat or mmap fails, Mapped() is false and
 * Text() is empty.
 */
#include "search/mapped_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/common_routines.h"
#include "core/failure.h"
#include "core/regular_file.h"

MappedFile::MappedFile(const std::string& path)
{
    const int fd = OpenRegularFileToRead(path);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        size_ = static_cast<std::size_t>(info.st_size);
        // mmap refuses a zero length, so an empty file counts as mapped, with a null pointer and
        // size 0.
        if (size_ == 0) {
            mapped_ = true; // nothing to map: an empty text
        } else {
            void* data = ::mmap(nullptr, size_, PROT_READ, MAP_SHARED, fd, 0);
            if (data != MAP_FAILED) {
                data_ = data;
                mapped_ = true;
            }
        }
    }
    ::close(fd); // the mapping holds the file
    // Resetting the size keeps Text() empty for a file that failed to map.
    if (!mapped_) {
        size_ = 0;
    }
}

MappedFile::~MappedFile()
{
    if (data_ != nullptr) {
        ::munmap(data_, size_);
    }
}
