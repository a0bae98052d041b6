#include "reader/commands.h"

#include <algorithm>
#include <string_view>

#include "core/book_address.h"
#include "reader/contents_table.h"

const std::vector<MenuEntry>& ReaderMenus()
{
    static const std::vector<MenuEntry> menus = {
        {"&File",
         {{"mPrint",
           "&Print",
           {"Ctrl+P"},
           Command::Print,
           ToolbarButton{"Print    ", "print", "Prints Current Chapter(Voravi)", "Prints Current Chapter (Voravi)", 1}},
          {"mPrintPreview", "Print Pre&view", {"Ctrl+Shift+P"}, Command::PrintPreview, std::nullopt},
          {"mnuSep", "", {}, Command::None, std::nullopt},
          {"mExit", "E&xit", {}, Command::Exit, std::nullopt}}},
        {"&View",
         {{"mZoomIn", "Zoom &In", {"Ctrl++", "Ctrl+="}, Command::ZoomIn, std::nullopt},
          {"mZoomOut", "Zoom &Out", {"Ctrl+-"}, Command::ZoomOut, std::nullopt},
          {"mZoomReset", "&Actual Size", {"Ctrl+0"}, Command::ZoomReset, std::nullopt},
          {"mViewSep1", "", {}, Command::None, std::nullopt},
          {"mFind", "&Find in Page...", {"Ctrl+F"}, Command::Find, std::nullopt},
          {"mViewSep2", "", {}, Command::None, std::nullopt},
          {"mBack", "&Back", {"Alt+Left"}, Command::Back, std::nullopt},
          {"mForward", "For&ward", {"Alt+Right"}, Command::Forward, std::nullopt},
          {"mViewSep3", "", {}, Command::None, std::nullopt},
          {"mContinueReading", "&Continue Reading", {"Ctrl+R"}, Command::ContinueReading, std::nullopt}}},
        {"&Tools",
         {{"mSearch", "&Search", {"F3"}, Command::Search, ToolbarButton{"Search   ", "search", "Search", "Search", 2}},
          {"mSep", "", {}, Command::None, std::nullopt},
          {"mBookmark",
           "&Bookmark",
           {"Ctrl+B"},
           Command::Bookmark,
           ToolbarButton{"Bookmark", "bookmark", "Bookmark", "", 3}}}},
        {"&Help",
         {{"mAbout",
           "&About Vivode Raruvazudu",
           {"Ctrl+Q"},
           Command::About,
           ToolbarButton{"About   ", "about", "About Vivode Raruvazudu", "", 4}},
          {"mFeedback",
           "&Feedback",
           {},
           Command::Feedback,
           ToolbarButton{"Feedback", "feedback", "Send us your feedback", "Send us your feedback", 5}}}},
    };
    return menus;
}

std::vector<const MenuItem*> ToolbarItems()
{
    std::vector<const MenuItem*> items;
    for (const MenuEntry& menu : ReaderMenus()) {
        for (const MenuItem& item : menu.items) {
            if (item.button) {
                items.push_back(&item);
            }
        }
    }
    return items;
}

std::optional<std::string> PrintAddress(const std::optional<std::string>& locationURL, std::optional<int> selectedIndex,
                                        std::optional<int> shownSection, const Configuration& config)
{
    const bool bookShown = !locationURL || locationURL->find(config.VivodeFileName()) != std::string::npos;
    if (!bookShown) {
        return PrintResultsAddress(config.URLSearch());
    }
    const std::optional<int> section = selectedIndex ? std::optional<int>(SectionOfNode(*selectedIndex)) : shownSection;
    if (!section) {
        return std::nullopt;
    }
    return PrintSectionAddress(config.URLParam(), *section);
}

bool AsksToPrint(const std::string& query)
{
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        if (std::string_view(query).substr(start, end - start) == kPrintQuery.substr(1)) {
            return true;
        }
        start = end + 1;
    }
    return false;
}
