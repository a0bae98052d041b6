#pragma once
#include <string>

#include "core/platform.h"

// A bookmark's date: day/month/year hour:minute, plain decimal, no padding: "6/12/2026 8:5".
std::string BookmarkDateText(const LocalDateTime& when);

// The status bar's date and time panels: "06/12/2026" and "08:05".
std::string StatusDateText(const LocalDateTime& when);
std::string StatusTimeText(const LocalDateTime& when);
