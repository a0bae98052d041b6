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
    return OneOf(Lower(scheme), {"file", "data", "about", "blob", "vivode"});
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
