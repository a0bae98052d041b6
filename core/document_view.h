#pragma once
#include <optional>
#include <string>

#include "core/book_place.h"

// What the program asks of the reader's one HTML view. An address is a local path (UTF-8), optionally
// followed by "?" and a query that reaches the page's script unchanged, and "#" and an anchor; the addresses
// come from the one home of places (core/book_place.h).
class DocumentView {
public:
    virtual ~DocumentView() = default;

    // Starts loading the address and returns at once; a later call replaces a load in progress. With a
    // passage, once the page has done its own scrolling, the view puts the passage's line at its top.
    virtual void Navigate(const std::string& address, const std::optional<Passage>& passage = std::nullopt) = 0;

    // Opens the address in a separate browser window; the view keeps its page. False when that failed.
    virtual bool Navigate(const std::string& address, const std::string& targetFrame) = 0;

    // Loads a print address (a query asking the page to print itself) where the page can print itself,
    // answered by the print dialog or the preview. The page shown stays as it is.
    virtual void PrintPage(const std::string& printAddress, bool preview) = 0;

    // The address of the page now shown, as text holding the page's file name.
    virtual std::string LocationURL() = 0;

    // The page's vertical scroll offset in whole CSS pixels and the passage at its top, or nullopt when the
    // page cannot tell. Waits for the page's answer, a bounded time.
    virtual std::optional<ViewTop> TopOfView() = 0;

    // The offset alone.
    std::optional<int> ScrollTop()
    {
        const std::optional<ViewTop> top = TopOfView();
        return top ? std::optional<int>(top->offset) : std::nullopt;
    }
};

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
