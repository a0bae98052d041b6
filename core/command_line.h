#pragma once
#include <string>
#include <vector>

// The program's own arguments among those it was started with: what is left once the arguments that belong to
// Qt (-platform xcb, -style Fusion, -reverse, ...) and to the web engine (everything after --webEngineArgs,
// and the Chromium switches people pass without it, such as --no-sandbox, --disable-gpu or --single-process)
// are set aside. Those reach Qt and the engine untouched. A --remote-debugging-* switch is the program's to
// refuse, wherever it stands: a debugging port would let any local user read the user's files.
//   OwnArguments({"-platform", "xcb", "--no-sandbox", "--version"}) == {"--version"}
//   OwnArguments({"--webEngineArgs", "-remote-debugging-port=9222"}) == {"--remote-debugging-port=9222"}
std::vector<std::string> OwnArguments(const std::vector<std::string>& arguments);
