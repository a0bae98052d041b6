/*
 * Chooses a private folder for the one-copy socket and names the user behind a connection.
 * FactsOf's lstat answers feed the folder and file tests. PrivateSocketPath tries the runtime
 * folder first, then a per-user folder under the temporary folder, and builds the path with
 * SocketPathIn's length limit.
 */
#include "core/private_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>

PathFacts FactsOf(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        // A failed lstat gives the default facts, so exists is false and every test rejects the
        // path.
        return {};
    }
    return {true,        S_ISDIR(info.st_mode), S_ISSOCK(info.st_mode), S_ISLNK(info.st_mode),
            info.st_uid, info.st_mode & 07777};
}

bool TrustedSocketFolder(const PathFacts& folder, unsigned uid)
{
    // Group and others must hold no bit: 0700 passes, while 0750 fails because 0750 & 077 is 050.
    return folder.exists && folder.isDirectory && !folder.isLink && folder.owner == uid && (folder.mode & 077) == 0;
}

bool TrustedSocketFile(const PathFacts& file, unsigned uid)
{
    return file.exists && file.isSocket && !file.isLink && file.owner == uid;
}

std::optional<std::string> SocketPathIn(const std::string& folder, const std::string& name)
{
    std::string path = folder;
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += name;
    // The limit applies after the slash is added: a 100-byte folder leaves room for a name of at
    // most 6 bytes.
    if (path.size() > kMaxSocketPathBytes) {
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> PrivateSocketPath(const std::string& runtimeDir, const std::string& tempDir, unsigned uid,
                                             const std::string& name)
{
    if (!runtimeDir.empty() && TrustedSocketFolder(FactsOf(runtimeDir), uid)) {
        if (std::optional<std::string> path = SocketPathIn(runtimeDir, name)) {
            return path;
        }
    }
    // base is never empty here, so base.back() is always defined.
    const std::string base = tempDir.empty() ? std::string("/tmp") : tempDir;
    const std::string folder = (base.back() == '/' ? base : base + "/") + "VivodeReader-" + std::to_string(uid);
    ::mkdir(folder.c_str(), 0700); // an existing one is checked like any other
    if (!TrustedSocketFolder(FactsOf(folder), uid)) {
        return std::nullopt;
    }
    return SocketPathIn(folder, name);
}

std::optional<unsigned> PeerUserOf(int socketDescriptor)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (socketDescriptor < 0 || ::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials) {
        return std::nullopt;
    }
    return static_cast<unsigned>(credentials.uid);
}
