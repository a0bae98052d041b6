/*
 * Holds the default seams: a system clock, a no-op yielder and build-time facts, and no message
 * box until one is installed.
 */
#include "core/platform.h"

#include <ctime>

#include "core/failure.h"
#include "version.h"

namespace {

SystemClock systemClock;
NoYield noYield;
FixedApplicationFacts buildFacts(".", kVersionMajor, kVersionMinor, kVersionRevision);

} // namespace

Platform& ThePlatform()
{
    // Created on the first call; later replacements go through the returned reference.
    static Platform platform{nullptr, &systemClock, &noYield, &buildFacts};
    return platform;
}

MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons)
{
    // Without an installed message box, the report becomes a Failure.
    if (ThePlatform().messages == nullptr) {
        throw Failure("No message box is available");
    }
    return ThePlatform().messages->Show(text, kApplicationTitle, icon, buttons);
}

LocalDateTime SystemClock::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 2026 December arrives as 126 and 11.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
