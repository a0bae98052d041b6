#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// File steps that must never lose what a file held: the bookmark store and the results page. Hand-written on
// POSIX calls because the standard library has no way to flush a file or a folder to the disk (fsync), and the
// logic layer does not use Qt. Failures throw Failure with a short description naming the file.

// The whole file as bytes; nullopt when there is no file of that name. Anything but a regular file is refused
// at once (see OpenRegularFileToRead).
std::optional<std::string> ReadFileIfExists(const std::string& path);

// Whether a replaced file is flushed to the disk before the call returns.
enum class Durability {
    Flushed,   // the bookmark store: a power cut after a save keeps the new list
    Unflushed, // the results page: it can be made again, and a flush would make every search wait for the disk
};

// Replaces the file at path with bytes, so that path holds either the old or the new whole file at every
// moment, even when the program stops or the disk fills up halfway: the bytes go to a temporary file in the
// same folder ("<path>.saving-<process id>", every write checked), are flushed to the disk when asked, and the
// temporary file is renamed over path; then the folder is flushed so that the rename lasts. A symbolic link or
// a named pipe at path is replaced, never opened; a folder there is refused. On failure the temporary
// file is removed and path is left as it was. The new file keeps the permissions of the regular file it
// replaces; a file new to the folder is the user's alone (0600).
void ReplaceFileSafely(const std::string& path, std::string_view bytes);
void ReplaceFileSafely(const std::string& path, const std::vector<std::string_view>& parts, Durability durability);

// The temporary name ReplaceFileSafely writes to: SavingFileName("/d/bookmarks.grd", 42) ==
// "/d/bookmarks.grd.saving-42"
std::string SavingFileName(const std::string& path, int processId);

// Creates a new file (0600) holding bytes, flushed to the disk. False, with nothing written, when a file of
// that name exists already.
bool CreateNewFile(const std::string& path, std::string_view bytes);
