#pragma once
#include <string>

// The view shows local files only. The web engine of this platform gets no security updates, so nothing
// from the network is loaded into it: a link to the web opens in the user's browser, anything else is refused.

enum class NavigationDecision { Allow, OpenInBrowser, Refuse };

// Schemes whose content never leaves the machine: "file", "data", "about", "blob", and "vivode", ours for the
// book page and the results page. Case-insensitive.
bool IsLocalScheme(const std::string& scheme);

// A navigation of the view to an address with this scheme. userFollowedLink: the user clicked a link (not a
// script's redirect or a form). "https", clicked -> OpenInBrowser; "https", redirect -> Refuse; "file" -> Allow.
NavigationDecision DecideNavigation(const std::string& scheme, bool userFollowedLink);
