#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/reader_link.h"

// The reader window as the side windows see it: records every address it is asked to show, and answers
// what it shows and its scroll offset from what the test sets.
class FakeReaderLink final : public ReaderLink {
public:
    void NavigateTo(const std::string& address) override
    {
        if (onNavigate) {
            onNavigate(address);
        }
        navigations.push_back(address);
    }
    PageShown Shown() const override { return shown; }
    std::optional<int> ScrollTop() override
    {
        if (duringScrollTop) {
            duringScrollTop();
        }
        return scrollTop;
    }

    // The view shows a section of the book; title is its title in the contents (nullopt: not there).
    void ShowSection(int section, std::optional<std::string> title)
    {
        shown = {PageShown::Kind::Book, section, std::move(title)};
    }
    void ShowResults() { shown = {PageShown::Kind::Results, std::nullopt, std::nullopt}; }

    // Made on first use, so that a test's platform (its data folder) is in place by then.
    const Configuration& Config() const override
    {
        if (!config) {
            config.emplace();
        }
        return *config;
    }

    std::vector<std::string> navigations;
    PageShown shown;
    std::optional<int> scrollTop = 0;
    std::function<void()> duringScrollTop; // lets a test act while a window waits for the offset
    std::function<void(const std::string&)> onNavigate;
    mutable std::optional<Configuration> config;
};
