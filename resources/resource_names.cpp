/*
 * Gives the Qt resource paths of the embedded chapter-title list, logo, tree and toolbar pictures,
 * and builds the application icon from them.
 */
#include "resources/resource_names.h"

#include <array>

QString ChapterTitlesResource()
{
    return QStringLiteral(":/titles/101");
}

QString LogoResource()
{
    return QStringLiteral(":/logo.jpg");
}

QString TreePictureResource(int image)
{
    static const std::array<QString, 4> names = {
        QStringLiteral(":/tree_1_closed_book.png"), QStringLiteral(":/tree_2_open_book.png"),
        QStringLiteral(":/tree_3_sheet.png"), QStringLiteral(":/tree_4_sheet_arrow.png")};
    // Pictures are numbered from 1, so 3 gives names[2], the sheet; 0, 5 or a negative number
    // gives an empty QString.
    return image >= 1 && image <= 4 ? names[static_cast<std::size_t>(image - 1)] : QString();
}

QString ToolbarPictureResource(int image)
{
    static const std::array<QString, 5> names = {
        QStringLiteral(":/toolbar_1_printer.png"), QStringLiteral(":/toolbar_2_magnifier.png"),
        QStringLiteral(":/toolbar_3_flag.png"), QStringLiteral(":/toolbar_4_pencil_pad.png"),
        QStringLiteral(":/toolbar_5_pencil_sheet.png")};
    return image >= 1 && image <= 5 ? names[static_cast<std::size_t>(image - 1)] : QString();
}

QIcon ApplicationIcon()
{
    QIcon icon;
    // Each size has its own drawn file, so QIcon can pick the nearest one instead of scaling a
    // single picture.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/app_icon_%1.png").arg(size), QSize(size, size));
    }
    icon.addFile(QStringLiteral(":/app_icon.png"), QSize(256, 256));
    return icon;
}
