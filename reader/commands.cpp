#include "reader/commands.h"

#include <algorithm>
#include <string_view>

const std::vector<MenuSpec>& ReaderMenus()
{
    static const std::vector<MenuSpec> menus = {
        {"&File",
         {{"mPrint", "&Print", "Ctrl+P", Command::Print},
          {"mPrintPreview", "Print Pre&view", "Ctrl+Shift+P", Command::PrintPreview},
          {"mnuSep", "", "", Command::None},
          {"mExit", "E&xit", "", Command::Exit}}},
        {"&Tools",
         {{"mSearch", "&Search", "F3", Command::Search},
          {"mSep", "", "", Command::None},
          {"mBookmark", "&Bookmark", "Ctrl+B", Command::Bookmark}}},
        {"&Help",
         {{"mAbout", "&About Vivode Raruvazudu", "Ctrl+Q", Command::About},
          {"mFeedback", "&Feedback", "", Command::Feedback}}},
    };
    return menus;
}

const std::vector<ToolbarButtonSpec>& ToolbarButtons()
{
    static const std::vector<ToolbarButtonSpec> buttons = {
        {"Print    ", "print", "Prints Current Chapter(Voravi)", "Prints Current Chapter (Voravi)", 1},
        {"Search   ", "search", "Search", "Search", 2},
        {"Bookmark", "bookmark", "Bookmark", "", 3},
        {"About   ", "about", "About Vivode Raruvazudu", "", 4},
        {"Feedback", "feedback", "Send us your feedback", "Send us your feedback", 5},
    };
    return buttons;
}

Command ToolbarCommand(const std::string& key)
{
    if (key == "print") {
        return Command::Print;
    }
    if (key == "search") {
        return Command::Search;
    }
    if (key == "bookmark") {
        return Command::Bookmark;
    }
    if (key == "about") {
        return Command::About;
    }
    if (key == "feedback") {
        return Command::Feedback;
    }
    return Command::None;
}

std::optional<std::string> PrintAddress(const std::optional<std::string>& locationURL, std::optional<int> selectedIndex,
                                        std::optional<int> shownSection, const Configuration& config)
{
    const bool bookShown = !locationURL || locationURL->find(config.VivodeFileName()) != std::string::npos;
    if (!bookShown) {
        return config.URLSearch() + "?print=1";
    }
    const std::optional<int> section = selectedIndex ? std::optional<int>(*selectedIndex - 1) : shownSection;
    if (!section) {
        return std::nullopt;
    }
    return config.URLParam() + std::to_string(*section) + "&print=1";
}

bool AsksToPrint(const std::string& query)
{
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        if (std::string_view(query).substr(start, end - start) == "print=1") {
            return true;
        }
        start = end + 1;
    }
    return false;
}
