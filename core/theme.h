#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The reader's themes: the colours of the book page, the results page and the windows. Book is the look as
// shipped (the pages keep their own colours); Sepia and Dark recolour both pages and the windows; System
// is Dark while the desktop's own palette is dark, Book otherwise.
enum class Theme { Book, Sepia, Dark, System };

//   Theme::Sepia <-> "sepia"; a damaged or missing text gives Theme::Book
std::string_view ThemeText(Theme theme);
Theme ThemeOfText(std::string_view stored);

// The theme whose colours show: System becomes Dark or Book.
Theme ResolvedTheme(Theme chosen, bool desktopIsDark);

using Rgb = std::uint32_t; // 0xRRGGBB

struct PageColours {
    Rgb outside = 0;    // around the page's column, and the view before a page paints
    Rgb background = 0; // the column the text stands on
    Rgb text = 0;
    Rgb heading = 0; // titles and the glossary's terms
    Rgb muted = 0;   // bylines, the results' summary and footer
    Rgb link = 0;
    Rgb rule = 0;    // lines under titles and between results
    Rgb hitBack = 0; // the searched word, marked (results page and a followed hit)
    Rgb hitText = 0;
};

struct WindowColours {
    Rgb window = 0;
    Rgb windowText = 0;
    Rgb base = 0; // lists, trees and text boxes
    Rgb alternateBase = 0;
    Rgb text = 0;
    Rgb button = 0;
    Rgb buttonText = 0;
    Rgb highlight = 0;
    Rgb highlightedText = 0;
    Rgb link = 0;
    Rgb disabledText = 0;
};

struct ThemeColours {
    bool pageOwnColours = false;   // true: the pages show as written (PageColours describes them)
    bool windowOwnColours = false; // true: the windows keep the desktop's palette
    PageColours page;
    WindowColours windows;
};

// The colours of a resolved theme (Book, Sepia or Dark; System is taken as Book).
const ThemeColours& ColoursOf(Theme resolved);

// WCAG 2 relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21) of sRGB colours.
//   ContrastRatio(0x000000, 0xFFFFFF) == 21;  ContrastRatio(0x777777, 0xFFFFFF) ~ 4.48
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb first, Rgb second);
inline constexpr double kContrastAA = 4.5; // body text, WCAG AA

// Whether a palette whose windows show windowText on window is a dark one.
bool IsDarkPalette(Rgb window, Rgb windowText);

// The style sheet that recolours a page for the theme, for the screen only (print keeps the page's own black
// on white); "" for a theme that leaves the pages as written.
std::string PageThemeCss(Theme resolved);

// "#1e1e1e"
std::string CssColour(Rgb colour);

// The light over the sentence read aloud in the text view: the page's amber light (255, 190, 0 at 38 %) over
// the ground, so the text keeps its colour. ReadAloudLight(0xFFFFFF) == 0xFFE69E
Rgb ReadAloudLight(Rgb ground);
