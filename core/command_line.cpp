#include "core/command_line.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Qt's own command-line options (QGuiApplication, QApplication and the X11 platform), each written with one
// dash or two; the first group takes a value, as the next argument or after "=".
constexpr std::array<std::string_view, 16> kQtOptionsWithValue = {"platform",      "platformpluginpath",
                                                                  "platformtheme", "plugin",
                                                                  "qmljsdebugger", "qwindowgeometry",
                                                                  "qwindowicon",   "qwindowtitle",
                                                                  "session",       "display",
                                                                  "geometry",      "title",
                                                                  "name",          "visual",
                                                                  "style",         "stylesheet"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "nograb",      "dograb",
                                                      "sync",    "widgetcount", "testability"};

// Chromium switches that the web engine reads from the program's own command line, by name or by family.
constexpr std::array<std::string_view, 10> kEngineSwitches = {
    "no-sandbox",     "single-process",  "in-process-gpu", "ignore-gpu-blocklist",        "touch-events", "disable-gpu",
    "enable-logging", "disable-logging", "no-zygote",      "use-fake-ui-for-media-stream"};
constexpr std::array<std::string_view, 10> kEngineSwitchPrefixes = {
    "disable-", "enable-", "remote-allow-origins=", "log-level=", "v=", "vmodule=", "js-flags=", "lang=",
    "use-gl=",  "force-"};

std::string_view OptionName(std::string_view argument)
{
    const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    return name.substr(0, name.find('='));
}

bool Contains(const auto& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsEngineSwitch(std::string_view argument)
{
    if (!argument.starts_with("--")) {
        return false;
    }
    const std::string_view name = argument.substr(2);
    return Contains(kEngineSwitches, name) ||
           std::any_of(kEngineSwitchPrefixes.begin(), kEngineSwitchPrefixes.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix) && name != prefix; });
}

// A debugging port would hand the page, and through it the user's files, to every local user: such a switch
// is never passed on, wherever it stands, with one dash or two.
bool IsDebuggingSwitch(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' && OptionName(argument).starts_with("remote-debugging");
}

// With two dashes, so that the refusal names the switch ("-remote-debugging-port" would read as letters).
std::string TwoDashes(std::string_view argument)
{
    return "--" + std::string(argument.substr(argument.starts_with("--") ? 2 : 1));
}

} // namespace

std::vector<std::string> OwnArguments(const std::vector<std::string>& arguments)
{
    std::vector<std::string> own;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--webEngineArgs") {
            // The engine's own from here on, except what is never passed on.
            for (std::size_t rest = i + 1; rest < arguments.size(); ++rest) {
                if (IsDebuggingSwitch(arguments[rest])) {
                    own.push_back(TwoDashes(arguments[rest]));
                }
            }
            break;
        }
        if (argument.size() < 2 || argument[0] != '-' || argument == "--") {
            own.push_back(arguments[i]);
            continue;
        }
        const std::string_view name = OptionName(argument);
        if (Contains(kQtOptionsWithValue, name)) {
            if (argument.find('=') == std::string_view::npos) {
                ++i; // its value
            }
        } else if (IsDebuggingSwitch(argument)) {
            own.push_back(TwoDashes(argument));
        } else if (!Contains(kQtFlags, name) && !IsEngineSwitch(argument)) {
            own.push_back(arguments[i]);
        }
    }
    return own;
}
