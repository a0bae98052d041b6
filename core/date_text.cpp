/*
 * Formats a LocalDateTime as text, unpadded for bookmarks and zero-padded for the status bar.
 */
#include "core/date_text.h"

#include <cstdio>

std::string BookmarkDateText(const LocalDateTime& when)
{
    return std::to_string(when.day) + "/" + std::to_string(when.month) + "/" + std::to_string(when.year) + " " +
           std::to_string(when.hour) + ":" + std::to_string(when.minute);
}

std::string StatusDateText(const LocalDateTime& when)
{
    char text[32];
    // %02d pads 6 to "06"; %04d keeps a four-digit year.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", when.day, when.month, when.year);
    return text;
}

std::string StatusTimeText(const LocalDateTime& when)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", when.hour, when.minute);
    return text;
}
