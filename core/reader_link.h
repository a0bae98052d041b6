#pragma once
#include <optional>
#include <string>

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

// The reader window as the search and bookmark windows reach it: they drive its view and ask what it shows,
// and never touch its controls.
class ReaderLink {
public:
    virtual ~ReaderLink() = default;

    // Shows the address (a local path with an optional query) in the reader's view.
    virtual void NavigateTo(const std::string& address) = 0;

    // The page the view shows now: after the reader's own navigations and the view's (a link, history).
    virtual PageShown Shown() const = 0;

    // The shown page's vertical scroll offset in whole CSS pixels, or nullopt when the page cannot tell.
    // Events may run while it waits for the page.
    virtual std::optional<int> ScrollTop() = 0;

    // Where the program's files lie: one for the reader and the windows it owns.
    virtual const Configuration& Config() const = 0;
};
