#pragma once
#include <string>

// The view shows local files only. The web engine of this platform gets no security updates, so nothing
// from the network is loaded into it: a link to the web opens in the user's browser, anything else is refused.

enum class NavigationDecision { Allow, OpenInBrowser, Refuse };

// Schemes whose content never leaves the machine: "file", "data", "about", "blob", and the reader's own page
// scheme (kPageScheme). Case-insensitive.
bool IsLocalScheme(const std::string& scheme);

// A navigation of the view to an address with this scheme. userFollowedLink: the user clicked a link (not a
// script's redirect or a form). "https", clicked -> OpenInBrowser; "https", redirect -> Refuse; "file" -> Allow.
NavigationDecision DecideNavigation(const std::string& scheme, bool userFollowedLink);

// What the user is told when the page's render process ended before its time, by the engine's termination
// status (1 abnormal end, 2 crash, 3 killed):
//   PageStoppedNotice(3, 9) == "The page stopped: its render process was killed (signal or exit code 9), "
//                              "perhaps for want of memory."
std::string PageStoppedNotice(int terminationStatus, int exitCode);
// The box's question after that notice: whether to open the page again.
std::string PageStoppedQuestion(const std::string& notice);
