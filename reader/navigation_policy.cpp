#include "reader/navigation_policy.h"

#include <algorithm>

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

bool OneOf(const std::string& value, std::initializer_list<const char*> options)
{
    return std::any_of(options.begin(), options.end(), [&](const char* option) { return value == option; });
}

} // namespace

bool IsLocalScheme(const std::string& scheme)
{
    return OneOf(Lower(scheme), {"file", "data", "about", "blob"});
}

NavigationDecision DecideNavigation(const std::string& scheme, bool userFollowedLink)
{
    if (IsLocalScheme(scheme)) {
        return NavigationDecision::Allow;
    }
    if (userFollowedLink && OneOf(Lower(scheme), {"http", "https", "mailto"})) {
        return NavigationDecision::OpenInBrowser;
    }
    return NavigationDecision::Refuse;
}

std::string PageProcessEndText(int terminationStatus, int exitCode)
{
    const std::string code = " (signal or exit code " + std::to_string(exitCode) + ")";
    switch (terminationStatus) {
    case 2:
        return "its render process crashed" + code;
    case 3:
        return "its render process was killed" + code + ", perhaps for want of memory";
    default:
        return "its render process ended" + code;
    }
}
