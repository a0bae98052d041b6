#include "core/store_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/common_routines.h"
#include "core/failure.h"
#include "core/regular_file.h"

namespace {

constexpr mode_t kNewFileMode = 0600;

[[noreturn]] void Fail(int errorNumber, const std::string& path)
{
    throw Failure(DescribeFileError(errorNumber, path));
}

std::string FolderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes, optionally flushes, and closes fd; the errno of the first failure (fd is closed either way).
int WriteAndClose(int fd, const std::vector<std::string_view>& parts, Durability durability)
{
    int error = 0;
    for (const std::string_view part : parts) {
        if (error == 0) {
            error = WriteAll(fd, part);
        }
    }
    if (error == 0 && durability == Durability::Flushed && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

int RenameOver(const std::string& temporary, const std::string& path)
{
    return ::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
}

// Puts the new file in the old one's place as atomically as a rename, and then removes the old one. Renaming
// over an existing file makes ext4 start writing the new file to the disk at once (its guard for programs that
// do not flush), which costs a search a third of its time on a large results page: exchanging the two names
// does not. Where the file system cannot exchange names, or there is no old file, it is an ordinary rename.
int SwapInPlace(const std::string& temporary, const std::string& path)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
        return RenameOver(temporary, path);
    }
    ::unlink(temporary.c_str()); // now the old page (or the link that stood in its place)
    return 0;
}

void FlushFolder(const std::string& folder, const std::string& describedPath)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail(errno, describedPath);
    }
    // Some file systems cannot flush a folder (EINVAL); the rename has still happened there.
    const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    if (error != 0) {
        Fail(error, describedPath);
    }
}

} // namespace

std::optional<std::string> ReadFileIfExists(const std::string& path)
{
    const int fd = OpenRegularFileToRead(path, true);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            Fail(error, path);
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

std::string SavingFileName(const std::string& path, int processId)
{
    return path + ".saving-" + std::to_string(processId);
}

void ReplaceFileSafely(const std::string& path, std::string_view bytes)
{
    ReplaceFileSafely(path, std::vector<std::string_view>{bytes}, Durability::Flushed);
}

void ReplaceFileSafely(const std::string& path, const std::vector<std::string_view>& parts, Durability durability)
{
    struct stat old {};
    const bool exists = ::lstat(path.c_str(), &old) == 0;
    // A folder cannot be replaced by a file; anything else in the file's place (a link, a named pipe) is never
    // opened here, only replaced.
    if (exists && S_ISDIR(old.st_mode)) {
        throw Failure(NotRegularFileText(path, old.st_mode));
    }
    // One name per process: no other running program writes it, and a leftover from a stopped run of the
    // same process number is simply overwritten (older ones are removed at start).
    const std::string temporary = SavingFileName(path, static_cast<int>(::getpid()));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        if (errno == ENOENT) {
            throw Failure("Folder not found: " + FolderOf(path));
        }
        Fail(errno, path);
    }
    if (exists && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777); // cosmetic: a failure here loses nothing
    } else {
        ::fchmod(fd, kNewFileMode); // a leftover temporary file of another mode is reused
    }
    int error = WriteAndClose(fd, parts, durability);
    if (error == 0) {
        error = durability == Durability::Flushed ? RenameOver(temporary, path) : SwapInPlace(temporary, path);
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        Fail(error, path);
    }
    if (durability == Durability::Flushed) {
        FlushFolder(FolderOf(path), path);
    }
}

bool CreateNewFile(const std::string& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        if (errno == EEXIST) {
            return false;
        }
        Fail(errno, path);
    }
    const int error = WriteAndClose(fd, {bytes}, Durability::Flushed);
    if (error != 0) {
        ::unlink(path.c_str());
        Fail(error, path);
    }
    FlushFolder(FolderOf(path), path);
    return true;
}
