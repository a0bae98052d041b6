/*
 * Builds the About window's caption and version line by putting fixed words before given text.
 */
#include "screens/about_text.h"

#include "core/version_text.h"

std::string AboutCaption(const std::string& programTitle)
{
    return "  About " + programTitle;
}

std::string AboutVersionText(int major, int minor, int revision)
{
    return "Version " + VersionText(major, minor, revision);
}
