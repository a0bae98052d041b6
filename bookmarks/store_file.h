#pragma once
#include <optional>
#include <string>
#include <string_view>

// File steps of the bookmark store that must never lose what the file held. Hand-written on POSIX calls
// because the standard library has no way to flush a file or a folder to the disk (fsync), and the logic
// layer does not use Qt. Failures throw Failure with a short description naming the file.

// The whole file as bytes; nullopt when there is no file of that name.
std::optional<std::string> ReadFileIfExists(const std::string& path);

// Replaces the file at path with bytes, so that path holds either the old or the new whole file at every
// moment, even when the program stops or the disk fills up halfway: the bytes go to a temporary file in the
// same folder (every write checked), are flushed to the disk, and the temporary file is renamed over path;
// then the folder is flushed so that the rename lasts. On failure the temporary file is removed and path is
// left as it was. A new file gets the permissions of the file it replaces.
void ReplaceFileSafely(const std::string& path, std::string_view bytes);

// Creates a new file holding bytes, flushed to the disk. False, with nothing written, when a file of that
// name exists already.
bool CreateNewFile(const std::string& path, std::string_view bytes);
