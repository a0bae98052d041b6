/*
 * Opens files for reading only when they are regular files, and words the refusal for anything
 * else. OpenRegularFileToRead opens without blocking, checks the type on the opened descriptor
 * with fstat, so the file checked is the very one that will be read, and then turns blocking back
 * on. RegularFileRefusal only looks at a path with stat, for callers that open it by other means.
 */
#include "core/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/common_routines.h"
#include "core/failure.h"

std::string FileTypeName(unsigned mode)
{
    // Masking with S_IFMT drops the permission and set-id bits so that only the type decides the
    // case.
    switch (mode & S_IFMT) {
    case S_IFREG:
        return "a file";
    case S_IFDIR:
        return "a folder";
    case S_IFIFO:
        return "a named pipe";
    case S_IFCHR:
    case S_IFBLK:
        return "a device";
    case S_IFSOCK:
        return "a socket";
    case S_IFLNK:
        return "a symbolic link";
    default:
        return "not a file";
    }
}

std::string NotRegularFileText(const std::string& path, unsigned mode)
{
    return "Not a regular file (" + FileTypeName(mode) + "): " + path;
}

int OpenRegularFileToRead(const std::string& path, bool missingIsFine)
{
    // O_NONBLOCK: a named pipe opens at once instead of waiting for a writer; the type is checked before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT && missingIsFine) {
            return -1;
        }
        throw Failure(DescribeFileError(errno, path));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // errno is saved first because close may overwrite it.
        const int error = errno;
        ::close(fd);
        throw Failure(DescribeFileError(error, path));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        throw Failure(NotRegularFileText(path, info.st_mode));
    }
    // If F_GETFL fails, the flag stays set and the descriptor is still returned.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    return fd;
}

std::string RegularFileRefusal(const std::string& path)
{
    struct stat info {};
    // A failed stat, whether from nothing at path or a folder that cannot be searched, answers
    // empty like a regular file does. stat follows links, so a link to a regular file passes.
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        return {};
    }
    return NotRegularFileText(path, info.st_mode);
}
