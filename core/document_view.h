#pragma once
#include <optional>
#include <string>

// What the program asks of the reader's one HTML view. An address is a local path (UTF-8), optionally
// followed by "?" and a query that reaches the page's script unchanged.
class DocumentView {
public:
    virtual ~DocumentView() = default;

    // Starts loading the address and returns at once; a later call replaces a load in progress.
    virtual void Navigate(const std::string& address) = 0;

    // Opens the address in a separate browser window; the view keeps its page. False when that failed.
    virtual bool Navigate(const std::string& address, const std::string& targetFrame) = 0;

    // The address of the page now shown, as text holding the page's file name.
    virtual std::string LocationURL() = 0;

    // The page's vertical scroll offset in whole CSS pixels, or nullopt when the page cannot tell.
    virtual std::optional<int> ScrollTop() = 0;
};

struct SplitAddressResult {
    std::string path;
    std::string query;     // without the "?"
    bool hasQuery = false; // "a.htm?" has an empty query
};

// Splits at the first "?" after the last "/", so that a folder may hold "?" (a query holds no "/"):
//   "/d/b.htm?section=1&bookmark=5" -> {"/d/b.htm", "section=1&bookmark=5", true}
//   "/my?books/b.htm?section=1"      -> {"/my?books/b.htm", "section=1", true}
SplitAddressResult SplitAddress(const std::string& address);

// Why the view cannot show a local page.
enum class PageProblem { Missing, Unreadable };

// The text the view shows in place of a local page it cannot show; it names the file (UTF-8 path):
//   PageNotShownText("/d/b.htm", PageProblem::Missing)
//     == "This page cannot be shown: the file \"/d/b.htm\" was not found."
std::string PageNotShownText(const std::string& path, PageProblem problem);

// A small page (UTF-8) holding PageNotShownText, every character of the path HTML-escaped.
std::string PageNotShownHtml(const std::string& path, PageProblem problem);

// "a<b & \"c\"" -> "a&lt;b &amp; &quot;c&quot;"
std::string HtmlEscaped(const std::string& text);
