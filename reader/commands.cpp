#include "reader/commands.h"

#include <algorithm>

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
          {"mContinueReading", "&Continue Reading", {"Ctrl+R"}, Command::ContinueReading, std::nullopt},
          {"mReadAloud", "&Read Aloud", {"Ctrl+Shift+U"}, Command::ReadAloud, std::nullopt}}}, // read aloud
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

std::optional<PrintRequest> PrintChoice(const std::optional<std::string>& locationURL, std::optional<int> selectedIndex,
                                        std::optional<int> shownSection, const std::string& vivodeFileName)
{
    const bool bookShown = !locationURL || locationURL->find(vivodeFileName) != std::string::npos;
    if (!bookShown) {
        return PrintRequest{PrintRequest::What::Results, 0, false};
    }
    const std::optional<int> section = selectedIndex ? std::optional<int>(SectionOfNode(*selectedIndex)) : shownSection;
    if (!section) {
        return std::nullopt;
    }
    return PrintRequest{PrintRequest::What::Section, *section, false};
}
