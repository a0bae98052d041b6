/*
 * Holds the reader's menu table and the small decisions its commands need: the theme submenu, the
 * toolbar items, section stepping, the zoom notice and what a print covers. Both menu tables are
 * static locals built on first use. Pointers to their items, as ToolbarItems returns them,
 * therefore stay valid for the rest of the program.
 */
#include "reader/commands.h"

#include <algorithm>

#include "reader/contents_table.h"

const std::vector<MenuEntry>& ReaderMenus()
{
    // Back and Forward take Alt+Left and Alt+Right, the only Alt keys that KeepOwnerShortcutsOut
    // stops from reaching the reader through its tool windows. Every other key here is a Ctrl key
    // or a function key, which that filter also stops.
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
          {"mTextView", "&Text View", {"Ctrl+Shift+T"}, Command::TextView, std::nullopt},
          {"mViewSep1", "", {}, Command::None, std::nullopt},
          {"mFind", "&Find in Page...", {"Ctrl+F"}, Command::Find, std::nullopt},
          {"mViewSep2", "", {}, Command::None, std::nullopt},
          {"mTheme", "T&heme", {}, Command::ThemeMenu, std::nullopt},
          {"mViewSep5", "", {}, Command::None, std::nullopt},
          {"mBack", "&Back", {"Alt+Left"}, Command::Back, std::nullopt},
          {"mForward", "For&ward", {"Alt+Right"}, Command::Forward, std::nullopt},
          {"mViewSep3", "", {}, Command::None, std::nullopt},
          {"mNextSection", "&Next Section", {"Ctrl+PgDown"}, Command::NextSection, std::nullopt},
          {"mPreviousSection", "&Previous Section", {"Ctrl+PgUp"}, Command::PreviousSection, std::nullopt},
          {"mViewSep4", "", {}, Command::None, std::nullopt},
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
         {{"mKeyboardShortcuts", "&Keyboard Shortcuts", {}, Command::KeyboardShortcuts, std::nullopt},
          {"mHelpSep", "", {}, Command::None, std::nullopt},
          {"mAbout",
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

const MenuEntry& ThemeMenu()
{
    // The theme choices sit in a table of their own; the View menu's mTheme item carries
    // Command::ThemeMenu in their place.
    static const MenuEntry menu = {"T&heme",
                                   {{"mThemeBook", "&Book", {}, Command::ThemeBook, std::nullopt},
                                    {"mThemeSepia", "&Sepia", {}, Command::ThemeSepia, std::nullopt},
                                    {"mThemeDark", "&Dark", {}, Command::ThemeDark, std::nullopt},
                                    {"mThemeSystem", "Follow the S&ystem", {}, Command::ThemeSystem, std::nullopt}}};
    return menu;
}

std::optional<Theme> ThemeOfCommand(Command command)
{
    // Only the four theme commands map to a theme; any other command gives nullopt.
    switch (command) {
    case Command::ThemeBook:
        return Theme::Book;
    case Command::ThemeSepia:
        return Theme::Sepia;
    case Command::ThemeDark:
        return Theme::Dark;
    case Command::ThemeSystem:
        return Theme::System;
    default:
        return std::nullopt;
    }
}

std::vector<const MenuItem*> ToolbarItems()
{
    // Walks the menus and their items in table order, so the buttons come out as Print, Search,
    // Bookmark, About, Feedback.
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

std::optional<int> NeighbourSection(std::optional<int> section, int step, int sectionCount)
{
    // With no section shown, only a forward step starts, at section 1 rather than 0, and only when
    // there are at least two sections. For example, no section, step 1 and count 5 give 1; step -1
    // gives nullopt.
    if (!section) {
        return step > 0 && sectionCount > 1 ? std::optional<int>(1) : std::nullopt;
    }
    const int next = *section + step;
    // Steps never wrap. Section 4, step 1 and count 5 give 5, which is out of range, so nullopt;
    // section 0 with step -1 gives -1, so nullopt too.
    if (next < 0 || next >= sectionCount) {
        return std::nullopt;
    }
    return next;
}

std::string ZoomNoticeText(int percent)
{
    // At 100 the text is empty; 125 gives "Zoom 125 %".
    return percent == 100 ? std::string() : "Zoom " + std::to_string(percent) + " %";
}

std::optional<PrintRequest> PrintChoice(const std::optional<std::string>& locationURL, std::optional<int> selectedIndex,
                                        std::optional<int> shownSection, const std::string& vivodeFileName)
{
    // No location counts as the book being shown, and so does a location that contains the book
    // file's name anywhere. Any other location prints the results page.
    const bool bookShown = !locationURL || locationURL->find(vivodeFileName) != std::string::npos;
    if (!bookShown) {
        return PrintRequest{PrintRequest::What::Results, 0, false};
    }
    // A selected contents entry, mapped through SectionOfNode, wins over the shown section; with
    // neither one, nothing is printed.
    const std::optional<int> section = selectedIndex ? std::optional<int>(SectionOfNode(*selectedIndex)) : shownSection;
    if (!section) {
        return std::nullopt;
    }
    return PrintRequest{PrintRequest::What::Section, *section, false};
}
