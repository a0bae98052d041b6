/*
 * Formats version numbers as text; ProgramVersionText reads them from the platform's application
 * facts.
 */
#include "core/version_text.h"

#include "core/platform.h"

std::string VersionText(int major, int minor, int revision)
{
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(revision) + " (Beta)";
}

std::string ProgramVersionText()
{
    ApplicationFacts& facts = *ThePlatform().facts;
    return VersionText(facts.MajorVersion(), facts.MinorVersion(), facts.Revision());
}
