#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/book_place.h"
#include "core/theme.h"

// The reader window's commands: what the menus and the toolbar offer, and the print address.

enum class Command {
    None,
    Print,
    PrintPreview,
    Exit,
    ZoomIn,
    ZoomOut,
    ZoomReset,
    Find,
    Back,
    Forward,
    NextSection,
    PreviousSection,
    ContinueReading,
    ReadAloud, // read aloud (speech/)
    TextView,  // the section as plain text, for screen readers and the keyboard
    ThemeMenu, // the place of the Theme submenu (ThemeMenu())
    ThemeBook,
    ThemeSepia,
    ThemeDark,
    ThemeSystem,
    Search,
    Bookmark,
    KeyboardShortcuts,
    About,
    Feedback
};

// A button of the toolbar: it shows its command's picture and its caption.
struct ToolbarButton {
    std::string caption; // with its trailing blanks: "Print    "
    std::string key;     // "print"
    std::string description;
    std::string tooltip; // "" where the button has none of its own
    int picture = 0;     // 1-based position in the toolbar's picture list
};

// A menu item, and the command it runs; a command with a toolbar button shares it with its menu item.
struct MenuItem {
    std::string name;                   // "mPrint"; separators are "mnuSep" and "mSep"
    std::string caption;                // "&Print"; empty for a separator
    std::vector<std::string> shortcuts; // "Ctrl+P", "F3"; the first is the one the menu shows
    Command command = Command::None;
    std::optional<ToolbarButton> button; // the toolbar shows the buttons in the menus' order
};

struct MenuEntry {
    std::string caption; // "&File"
    std::vector<MenuItem> items;
};

// The reader's commands: the one table its menus and toolbar are made from.
const std::vector<MenuEntry>& ReaderMenus();

// The section Next Section or Previous Section opens from the section shown (or read last), in the contents'
// order, among sectionCount sections; nullopt at either end. With no section known, Next opens the first
// chapter's neighbour of the opening (section 1) and Previous opens nothing.
//   NeighbourSection(3, +1, 20) -> 4;  NeighbourSection(19, +1, 20) -> nullopt;  NeighbourSection(0, -1, 20) -> nullopt
std::optional<int> NeighbourSection(std::optional<int> section, int step, int sectionCount);

// The status bar's notice of the zoom: "Zoom 125 %" while the page is not at its actual size, "" at 100 %.
std::string ZoomNoticeText(int percent);

// View > Theme: one checked item, the theme chosen.
const MenuEntry& ThemeMenu();
// The theme a Theme item chooses; nullopt for any other command.
std::optional<Theme> ThemeOfCommand(Command command);

// The menu items that have a toolbar button, in the toolbar's order.
std::vector<const MenuItem*> ToolbarItems();

// What Print prints, or nullopt when it prints nothing. With the book shown (the location holds the book's file
// name, case-sensitive, or cannot be read), the chapter selected in the tree prints (the tree follows the page
// shown, so that is the section shown); with no selection (at start) the section shown prints, and with
// neither nothing prints. With any other page shown, the results page prints.
std::optional<PrintRequest> PrintChoice(const std::optional<std::string>& locationURL, std::optional<int> selectedIndex,
                                        std::optional<int> shownSection, const std::string& vivodeFileName);

// The margins a print starts with, on every side; the print dialog shows them and the user may change them.
inline constexpr double kPrintMarginMm = 15;
inline constexpr const char* kPrintFailedMessage =
    "The pages could not be printed.\r\n"
    "Check the printer, or that the folder of the file to print to exists and can be written.";

inline constexpr const char* kFeedbackTitle = "Send us your feedback !!";
inline constexpr const char* kFeedbackQuestion =
    "We value your feedback and would like to hear from you about this software.\r\n"
    "Are you connected to the internet in order to proceed?";
inline constexpr const char* kBrowserFailedMessage =
    "The feedback page could not be opened: no web browser answered.\r\n"
    "You can open it yourself at ";
