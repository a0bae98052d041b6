#pragma once
#include <optional>

// Answers --help and --version and refuses an argument of no one's (with a one-line message and the usage),
// before any window or display is needed. Returns the exit code when the program should end here, nothing
// when it should start. Qt's own options and the web engine's switches pass through (see OwnArguments).
// Call after PrepareQtApplication (which names the program and its version).
std::optional<int> HandleCommandLine(int argc, char* argv[]);
