#include "core/no_display.h"

#include <algorithm>

namespace {

constexpr const char* kAdvice = " (start the reader in a desktop session, or set DISPLAY)";

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

} // namespace

std::string NoDisplayLine(const std::vector<std::string>& earlier, const std::string& fatal)
{
    // The plugin says which display failed before Qt gives up on every plugin: that is the useful part.
    const auto named = std::find_if(earlier.rbegin(), earlier.rend(), [](const std::string& message) {
        return message.find("display") != std::string::npos;
    });
    const std::string reason = named != earlier.rend() ? FirstLine(*named) : FirstLine(fatal);
    return "no display: " + reason + kAdvice;
}
