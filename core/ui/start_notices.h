#pragma once
#include <string>
#include <vector>

// Failures found while the program starts that do not stop it (a lock file or a settings file that is not a
// file, a data folder that cannot be made): kept until the reader window shows them in its message panel.
void AddStartNotice(const std::string& text);
std::vector<std::string> TakeStartNotices();
