#pragma once
#include <string>
#include <vector>

// The program's own arguments among those it was started with: what is left once the arguments that belong to
// Qt (-platform xcb, -style Fusion, -reverse, ...) and to the web engine (everything after --webEngineArgs,
// and the Chromium switches people pass without it, such as --no-sandbox, --disable-gpu, --single-process or
// --remote-debugging-port=9222) are set aside. Those reach Qt and the engine untouched.
//   OwnArguments({"-platform", "xcb", "--no-sandbox", "--version"}) == {"--version"}
std::vector<std::string> OwnArguments(const std::vector<std::string>& arguments);
