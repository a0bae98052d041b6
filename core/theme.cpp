/*
 * Maps theme choices to their stored text and to fixed colour sets, and derives what the views
 * need from those sets. A chosen theme goes through ResolvedTheme, then ColoursOf, then either
 * PageThemeCss for the pages or the window colours for the palette. The luminance helpers follow
 * the WCAG formulas, used to judge contrast and whether a palette is dark. ReadAloudLight blends a
 * fixed amber over a ground colour.
 */
#include "core/theme.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string_view ThemeText(Theme theme)
{
    switch (theme) {
    case Theme::Book:
        return "book";
    case Theme::Sepia:
        return "sepia";
    case Theme::Dark:
        return "dark";
    case Theme::System:
        return "system";
    }
    // Reached only for a value outside the enumerators.
    return "book";
}

Theme ThemeOfText(std::string_view stored)
{
    // Parsing goes through ThemeText, so each theme's text is written in only one place. Unknown
    // text gives Book.
    for (Theme theme : {Theme::Book, Theme::Sepia, Theme::Dark, Theme::System}) {
        if (stored == ThemeText(theme)) {
            return theme;
        }
    }
    return Theme::Book;
}

Theme ResolvedTheme(Theme chosen, bool desktopIsDark)
{
    if (chosen == Theme::System) {
        return desktopIsDark ? Theme::Dark : Theme::Book;
    }
    return chosen;
}

// The sets are function-local statics built on first call and kept until exit, so the returned
// reference never dangles. Book gives both own-colour flags as true and leaves its window colours
// empty.
const ThemeColours& ColoursOf(Theme resolved)
{
    // Book: the pages as written (data/*.htm, data/Search.tpl); the windows as the desktop has them.
    static const ThemeColours book{
        true, true, {0xefe7d6, 0xfffdf6, 0x2e2a24, 0x4a3116, 0x6b5a44, 0x1d5b8c, 0xd8c9a8, 0xffe600, 0x2e2a24}, {}};
    static const ThemeColours sepia{
        false,
        false,
        {0xe6d9bd, 0xf5ecd7, 0x3d2f1f, 0x5a3a14, 0x65513a, 0x7a3f0c, 0xc9b48c, 0xf2c14e, 0x2b1d0e},
        {0xeadfc8, 0x33281b, 0xf7f0e0, 0xefe5cf, 0x33281b, 0xe2d5b8, 0x33281b, 0x8a5a1c, 0xffffff, 0x7a3f0c, 0x8c7b62}};
    static const ThemeColours dark{
        false,
        false,
        {0x121212, 0x1e1e1e, 0xdcd8d0, 0xe8c58a, 0xb4aca0, 0x8cb8ff, 0x4a4540, 0xffd84d, 0x111111},
        {0x2b2b2b, 0xe6e6e6, 0x1f1f1f, 0x282828, 0xe6e6e6, 0x383838, 0xe6e6e6, 0x3d6fb6, 0xffffff, 0x8cb8ff, 0x8a8a8a}};
    switch (resolved) {
    case Theme::Sepia:
        return sepia;
    case Theme::Dark:
        return dark;
    case Theme::Book:
    // System is expected to be resolved already; if not, it shows as Book.
    case Theme::System:
        break;
    }
    return book;
}

double RelativeLuminance(Rgb colour)
{
    auto channel = [](unsigned value) {
        const double c = value / 255.0;
        // Each channel is scaled to 0..1 and then linearised: a straight line near black, a 2.4
        // power curve above 0.04045.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white (each channel 1.0) gives 1 and black gives 0.
    return 0.2126 * channel((colour >> 16) & 0xff) + 0.7152 * channel((colour >> 8) & 0xff) +
           0.0722 * channel(colour & 0xff);
}

double ContrastRatio(Rgb first, Rgb second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The brighter colour goes on top, so the order of the arguments does not matter. For white
    // and black: (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

bool IsDarkPalette(Rgb window, Rgb windowText)
{
    // A palette counts as dark when its background is darker than its text.
    return RelativeLuminance(window) < RelativeLuminance(windowText);
}

std::string CssColour(Rgb colour)
{
    char text[8];
    // 8 bytes hold '#', six hex digits and the terminating NUL. The mask keeps a stray top byte
    // from adding digits.
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffff));
    return text;
}

std::string PageThemeCss(Theme resolved)
{
    const ThemeColours& colours = ColoursOf(resolved);
    if (colours.pageOwnColours) {
        // Book, and System through ColoursOf, keep the pages as written, so no sheet is made.
        return {};
    }
    const PageColours& p = colours.page;
    // A background below luminance 0.2 tells the page to draw its own controls in the dark scheme.
    const std::string scheme = RelativeLuminance(p.background) < 0.2 ? "dark" : "light";
    // Every rule is !important: the pages' own rules name their elements more precisely. The read-aloud light
    // and the find marks draw over the text on their own and are left alone.
    return "@media screen {\n"
           "html { background: " +
           CssColour(p.outside) + " !important; color-scheme: " + scheme +
           "; }\n"
           "body { background: " +
           CssColour(p.background) + " !important; color: " + CssColour(p.text) +
           " !important; box-shadow: none !important; }\n"
           "body p, body td, body th, body li, body div, body span, body i, body em { color: inherit !important; }\n"
           "h1, h2, h3, .Title, .title, p.entry b, table.glossary th { color: " +
           CssColour(p.heading) + " !important; border-color: " + CssColour(p.rule) +
           " !important; }\n"
           "p.byline, p.summary, p.footer { color: " +
           CssColour(p.muted) + " !important; border-color: " + CssColour(p.rule) +
           " !important; }\n"
           "table.glossary td, .goLink { border-color: " +
           CssColour(p.rule) +
           " !important; }\n"
           "#notice { background: " +
           CssColour(p.outside) + " !important; color: " + CssColour(p.text) +
           " !important; border-color: " + CssColour(p.rule) +
           " !important; }\n"
           "a:link, a:visited, .goLink a { color: " +
           CssColour(p.link) +
           " !important; }\n"
           ".HiLite, mark { background: " +
           CssColour(p.hitBack) + " !important; color: " + CssColour(p.hitText) +
           " !important; }\n"
           "}\n";
}

Rgb ReadAloudLight(Rgb ground)
{
    constexpr double kShare = 0.38;
    constexpr Rgb kAmber = 0xFFBE00;
    Rgb light = 0;
    // Each channel is blended as ground × 0.62 + amber × 0.38 and rounded. Over white: red 255,
    // green 255×0.62 + 190×0.38 = 230.3 → 0xE6, blue 158.1 → 0x9E, giving 0xFFE69E.
    for (const int shift : {16, 8, 0}) {
        const double under = (ground >> shift) & 0xff;
        const double over = (kAmber >> shift) & 0xff;
        light |= static_cast<Rgb>(std::lround(under * (1 - kShare) + over * kShare)) << shift;
    }
    return light;
}
