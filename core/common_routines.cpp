/*
 * Builds the error texts the user sees and writes whole files with POSIX calls. ReportError shows
 * ErrorMessageText in the platform's message box. WriteWholeFile passes its text to
 * WriteWholeFileInParts, which sends each part through WriteAll and turns any errno into a Failure
 * carrying DescribeFileError's text.
 */
#include "core/common_routines.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/failure.h"
#include "core/platform.h"

std::string ErrorMessageText(const std::string& operationName, const std::string& description)
{
    return "There was an error during this " + operationName + " operation.\r\n" + description;
}

void ReportError(const std::string& operationName, const std::string& description)
{
    ShowMessage(ErrorMessageText(operationName, description), MessageIcon::Critical);
}

std::string DescribeFileError(int errorNumber, const std::string& path)
{
    // Only a missing file gets its own wording; any other errno reads as the system's text, e.g.
    // EACCES on "/d/b" gives "Permission denied: /d/b".
    if (errorNumber == ENOENT) {
        return "File not found: " + path;
    }
    return std::string(std::strerror(errorNumber)) + ": " + path;
}

void WriteWholeFile(const std::string& path, const std::string& text)
{
    WriteWholeFileInParts(path, {std::string_view(text)});
}

int WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0) {
            // An interrupted call wrote nothing, so the same range is tried again; a short write
            // only advances done.
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (wrote == 0) {
            return ENOSPC;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

void WriteWholeFileInParts(const std::string& path, const std::vector<std::string_view>& parts)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw Failure(DescribeFileError(errno, path));
    }
    const auto writeAll = [&](std::string_view bytes) {
        // The error is taken before close, so close cannot change what is reported, and the
        // descriptor is closed before the throw leaves.
        if (const int error = WriteAll(fd, bytes); error != 0) {
            ::close(fd);
            throw Failure(DescribeFileError(error, path));
        }
    };
    for (const std::string_view part : parts) {
        writeAll(part);
    }
    writeAll("\r\n");
    if (::close(fd) != 0) {
        throw Failure(DescribeFileError(errno, path));
    }
}
