/*
 * Sets the application's look. On its first call ApplyTheme keeps the desktop's palette and
 * installs a proxy of Fusion that draws a wider focus frame. It then sets either that kept palette
 * or one built from the theme's window colours. DesktopIsDark reads the kept palette, or the
 * current one before the first ApplyTheme; both share the one function-local static.
 */
#include "core/ui/reader_look.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <optional>

namespace {

constexpr int kFocusFrameWidth = 2;

// Fusion, with a focus frame two pixels wide in the highlight colour: Fusion's own is a faint line that
// buttons and item views barely show.
class FocusFrameStyle final : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style it is given.
    FocusFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect) {
            drawFocusFrame(option->rect, option->palette, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Text boxes: Fusion's own sign is a faint tint of the frame.
        if (element == PE_PanelLineEdit && option->state.testFlag(State_HasFocus) &&
            !option->state.testFlag(State_ReadOnly)) {
            drawFocusFrame(option->rect, option->palette, painter);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        const bool focused = option->state.testFlag(State_HasFocus);
        // Lists and trees: the frame around the whole view says the keyboard is in it.
        if (element == CE_ShapedFrame && focused && widget != nullptr && widget->inherits("QAbstractItemView")) {
            drawFocusFrame(option->rect, option->palette, painter);
        }
        if (element == CE_PushButtonBevel && focused) {
            // The rect is inset by one pixel from the bevel before the frame's own inset.
            drawFocusFrame(option->rect.adjusted(1, 1, -1, -1), option->palette, painter);
        }
    }

private:
    static void drawFocusFrame(const QRect& rect, const QPalette& palette, QPainter* painter)
    {
        painter->save();
        // Always the Active group's highlight, so the frame keeps its colour in a window without
        // focus.
        QPen pen(palette.color(QPalette::Active, QPalette::Highlight), kFocusFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // Shrinking by one pixel keeps the two-pixel pen, which is centred on the path, inside
        // rect: a rect 100 wide gives a path 98 wide whose stroke reaches exactly to the rect's
        // edges.
        painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

std::optional<QPalette>& DesktopPalette()
{
    static std::optional<QPalette> palette;
    return palette;
}

QPalette PaletteOf(const WindowColours& c)
{
    QPalette palette;
    auto set = [&palette](QPalette::ColorRole role, Rgb colour) { palette.setColor(role, ToQColor(colour)); };
    set(QPalette::Window, c.window);
    set(QPalette::WindowText, c.windowText);
    set(QPalette::Base, c.base);
    set(QPalette::AlternateBase, c.alternateBase);
    set(QPalette::Text, c.text);
    set(QPalette::Button, c.button);
    set(QPalette::ButtonText, c.buttonText);
    set(QPalette::Highlight, c.highlight);
    set(QPalette::HighlightedText, c.highlightedText);
    set(QPalette::Link, c.link);
    set(QPalette::ToolTipBase, c.base);
    set(QPalette::ToolTipText, c.text);
    set(QPalette::PlaceholderText, c.disabledText);
    set(QPalette::BrightText, c.highlightedText);
    // The bevel shades come from the button colour, so 3D edges follow the theme; only Shadow
    // stays black.
    const QColor light = ToQColor(c.button).lighter(130);
    const QColor dark = ToQColor(c.button).darker(160);
    palette.setColor(QPalette::Light, light);
    palette.setColor(QPalette::Midlight, ToQColor(c.button).lighter(115));
    palette.setColor(QPalette::Mid, ToQColor(c.button).darker(130));
    palette.setColor(QPalette::Dark, dark);
    palette.setColor(QPalette::Shadow, Qt::black);
    // setColor without a group has set every group, so only these three roles look different when
    // disabled.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, ToQColor(c.disabledText));
    }
    return palette;
}

} // namespace

QColor ToQColor(Rgb colour)
{
    // Rgb is taken as 0xRRGGBB; the top byte is forced to 0xff, so the colour is fully opaque.
    return QColor::fromRgb(static_cast<QRgb>(0xff000000u | colour));
}

bool DesktopIsDark()
{
    const QPalette palette = DesktopPalette().value_or(QApplication::palette());
    return IsDarkPalette(palette.color(QPalette::Window).rgb() & 0xffffff,
                         palette.color(QPalette::WindowText).rgb() & 0xffffff);
}

Theme ApplyTheme(Theme chosen)
{
    if (!DesktopPalette()) {
        // Only on the first call: the desktop's palette is kept before any theme replaces it, and
        // QApplication takes ownership of the new style.
        DesktopPalette() = QApplication::palette();
        QApplication::setStyle(new FocusFrameStyle);
    }
    const Theme resolved = ResolvedTheme(chosen, DesktopIsDark());
    const ThemeColours& colours = ColoursOf(resolved);
    // Themes with windowOwnColours keep the desktop's palette; all others get a palette built from
    // their window colours.
    QApplication::setPalette(colours.windowOwnColours ? *DesktopPalette() : PaletteOf(colours.windows));
    return resolved;
}
