#pragma once
#include <optional>
#include <string>

// Where the one-copy guard's local socket may live, and whom to believe on it. The socket must sit in a folder
// only the user can enter: in a shared folder such as /tmp another user could take its name first, keep our
// copy from listening, and answer for it.

// What lstat tells of a path (links not followed).
struct PathFacts {
    bool exists = false;
    bool isDirectory = false;
    bool isSocket = false;
    bool isLink = false;
    unsigned owner = 0;
    unsigned mode = 0; // the permission bits
};
PathFacts FactsOf(const std::string& path);

// A folder is trusted for the socket when it is the user's own folder, not a link, and closed to everyone else
// (no permission bits for group or others).
bool TrustedSocketFolder(const PathFacts& folder, unsigned uid);

// A socket file is trusted when it is a socket of the user's own; anything else there is not.
bool TrustedSocketFile(const PathFacts& file, unsigned uid);

// A local socket's path holds at most 107 bytes (and its NUL): folder + "/" + name when it fits.
//   SocketPathIn("/run/user/1000", "VivodeReader-ab12") == "/run/user/1000/VivodeReader-ab12"
inline constexpr std::size_t kMaxSocketPathBytes = 107;
std::optional<std::string> SocketPathIn(const std::string& folder, const std::string& name);

// The socket's path: in runtimeDir ($XDG_RUNTIME_DIR) when it is set, trusted and short enough, else in
// "<tempDir>/VivodeReader-<uid>", made 0700 when missing and then checked like runtimeDir. nullopt when no
// trusted place is left: the program then runs without the socket.
std::optional<std::string> PrivateSocketPath(const std::string& runtimeDir, const std::string& tempDir, unsigned uid,
                                             const std::string& name);

// The user id of the process at the other end of a connected local socket; nullopt when the system does not say.
std::optional<unsigned> PeerUserOf(int socketDescriptor);
