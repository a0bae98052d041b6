#pragma once
#include <string>
#include <string_view>
#include <vector>

// "There was an error during this Search operation.\r\n" + description
std::string ErrorMessageText(const std::string& operationName, const std::string& description);

// Tells the user that an operation failed: the message above, stop icon, OK, the application title.
void ReportError(const std::string& operationName, const std::string& description);

// Replaces the file with the bytes and a final CR LF. Throws Failure with a short description
// ("File not found: ...", "Is a directory: ...") when a step fails.
void WriteWholeFile(const std::string& path, const std::string& text);

// The same for a text given in parts, written one after the other: a large text is never copied whole.
void WriteWholeFileInParts(const std::string& path, const std::vector<std::string_view>& parts);

// Writes every byte to the open file, going on after short writes and interruptions; 0, or the errno of the
// first failure (ENOSPC when the system accepts no more bytes).
int WriteAll(int fd, std::string_view bytes);

// A short description of the errno value of a failed file operation on path, e.g. "No such file or directory".
std::string DescribeFileError(int errorNumber, const std::string& path);
