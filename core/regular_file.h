#pragma once
#include <string>

// Every file the program reads (the book page, the results template, the bookmark store and its passages) is
// opened through here, so that a named pipe, a device or a folder planted in a file's place is refused at once
// with a message naming it: opening a named pipe to read would wait for a writer for ever.

// What a file of that type is, for a message: S_IFIFO -> "a named pipe", S_IFDIR -> "a folder".
std::string FileTypeName(unsigned mode);

// "Not a regular file (a named pipe): /home/ann/bookmarks.grd"
std::string NotRegularFileText(const std::string& path, unsigned mode);

// Opens path for reading without ever blocking and answers the descriptor (O_CLOEXEC, blocking reads). Throws
// Failure naming the file when it cannot be opened ("File not found: ...") or is not a regular file; with
// missingIsFine, a missing file answers -1 instead.
int OpenRegularFileToRead(const std::string& path, bool missingIsFine = false);

// Empty when path is a regular file (links followed) or there is nothing at path; otherwise the text above.
// Only looks (stat): for files that others open, such as the settings file and the lock file.
std::string RegularFileRefusal(const std::string& path);
