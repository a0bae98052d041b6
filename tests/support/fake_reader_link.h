#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/reader_link.h"

// The reader window as the side windows see it: records every place and results page it is asked to show,
// and answers what it shows and the top of its view from what the test sets.
class FakeReaderLink final : public ReaderLink {
public:
    void ShowPlace(const BookPlace& place) override
    {
        if (onShow) {
            onShow();
        }
        places.push_back(place);
    }
    void ShowResults(const std::optional<std::string>& keyword) override
    {
        if (onShow) {
            onShow();
        }
        results.push_back(keyword);
    }
    PageShown Shown() const override { return shown; }
    void TellNotice(const std::string& text) override { notices.push_back(text); }
    void TellFound(const std::string& text) override { found.push_back(text); }
    std::optional<ViewTop> TopOfView() override
    {
        if (duringScrollTop) {
            duringScrollTop();
        }
        if (!scrollTop) {
            return std::nullopt;
        }
        return ViewTop{*scrollTop, passageAtTop};
    }

    // The view shows a section of the book; title is its title in the contents (nullopt: not there).
    void ShowSection(int section, std::optional<std::string> title)
    {
        shown = {PageShown::Kind::Book, section, std::move(title)};
    }
    void ShowResultsPage() { shown = {PageShown::Kind::Results, std::nullopt, std::nullopt}; }

    // Made on first use, so that a test's platform (its data folder) is in place by then.
    const Configuration& Config() const override
    {
        if (!config) {
            config.emplace();
        }
        return *config;
    }

    std::vector<BookPlace> places;
    std::vector<std::optional<std::string>> results;
    std::vector<std::string> notices;
    std::vector<std::string> found; // what the searches told as found
    PageShown shown;
    std::optional<int> scrollTop = 0;
    std::optional<Passage> passageAtTop;
    std::function<void()> duringScrollTop; // lets a test act while a window waits for the offset
    std::function<void()> onShow;
    mutable std::optional<Configuration> config;
};
