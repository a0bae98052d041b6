#pragma once
#include <optional>
#include <string>

#include "core/book_place.h"
#include "core/configuration.h"

// What the view of the reader window shows, as the side windows need to know it.
struct PageShown {
    enum class Kind {
        Nothing, // no page yet, or one of neither kind below
        Book,    // the book page
        Results, // the search results page
    };
    Kind kind = Kind::Nothing;
    std::optional<int> section;       // Book: the section named in the page's query, when it names one
    std::optional<std::string> title; // Book: that section's title in the contents; nullopt when they lack it
};

// The reader window as the search and bookmark windows reach it: they ask it to show places and results, and
// what it shows, and never touch its controls or its addresses.
class ReaderLink {
public:
    virtual ~ReaderLink() = default;

    // Shows a place in the book: its section, at its passage (or offset, or top).
    virtual void ShowPlace(const BookPlace& place) = 0;

    // Shows the results page on disk. keyword: the search that has just written it (UTF-8, as typed); nullopt
    // for the page of an earlier search. A hit followed from the page shows that keyword marked.
    virtual void ShowResults(const std::optional<std::string>& keyword) = 0;

    // The page the view shows now: after the reader's own navigations and the view's (a link, history).
    virtual PageShown Shown() const = 0;

    // The shown page's scroll offset and, on a section of the book, the passage at the top of the view;
    // nullopt when the page cannot tell. Events may run while it waits for the page.
    virtual std::optional<ViewTop> TopOfView() = 0;

    // Tells the user of a failure that does not stop the work (the reader's message panel).
    virtual void TellNotice(const std::string& text) = 0;

    // Tells the user what a search found (the reader's message panel, announced to screen readers).
    virtual void TellFound(const std::string& text) = 0;

    // Where the program's files lie: one for the reader and the windows it owns.
    virtual const Configuration& Config() const = 0;
};
