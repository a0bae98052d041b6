/*
 * Decides what the page view may load from the scheme of the address, and words the notice and
 * question shown when the page's render process stops. DecideNavigation rests on IsLocalScheme,
 * and PageStoppedQuestion wraps the text PageStoppedNotice makes.
 */
#include "reader/navigation_policy.h"

#include <algorithm>

#include "core/book_place.h"

namespace {

std::string Lower(std::string text)
{
    // Lowers only ASCII A to Z, whatever the locale; every other byte, UTF-8 ones included, passes
    // unchanged.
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
    return OneOf(Lower(scheme), {"file", "data", "about", "blob"}) || Lower(scheme) == kPageScheme;
}

NavigationDecision DecideNavigation(const std::string& scheme, bool userFollowedLink)
{
    if (IsLocalScheme(scheme)) {
        return NavigationDecision::Allow;
    }
    // A clicked link to http, https or mailto goes to the browser; any other scheme, and any
    // navigation to those that was not clicked, is refused.
    if (userFollowedLink && OneOf(Lower(scheme), {"http", "https", "mailto"})) {
        return NavigationDecision::OpenInBrowser;
    }
    return NavigationDecision::Refuse;
}

std::string PageStoppedNotice(int terminationStatus, int exitCode)
{
    const std::string code = " (signal or exit code " + std::to_string(exitCode) + ")";
    // Statuses 2 and 3 name their cause; any other value, 1 included, gets the general wording.
    // The exit code is shown as given.
    switch (terminationStatus) {
    case 2:
        return "The page stopped: its render process crashed" + code + ".";
    case 3:
        return "The page stopped: its render process was killed" + code + ", perhaps for want of memory.";
    default:
        return "The page stopped: its render process ended" + code + ".";
    }
}

std::string PageStoppedQuestion(const std::string& notice)
{
    return notice + "\r\nOpen it again? (A page too large for the view will stop again: search for a longer word "
                    "to get fewer results.)";
}
