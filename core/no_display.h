#pragma once
#include <string>
#include <vector>

// The one line the program prints when the platform plugin cannot open its display, in place of Qt's abort.
// earlier: the messages logged before the fatal one, fatal: the fatal message.
//   NoDisplayLine({"could not connect to display :9"}, "This application failed to start because ...")
//     == "no display: could not connect to display :9 (start the reader in a desktop session, or set DISPLAY)"
std::string NoDisplayLine(const std::vector<std::string>& earlier, const std::string& fatal);
