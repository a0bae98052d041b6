#pragma once
#include <string>

// The reader's comforts beyond the book's own pages. (The zoom scale lives with the settings:
// core/settings_table.h.)

// What the find bar says: "3 of 12", "No matches" for a search that found nothing, "" with nothing typed.
std::string FindReport(int active, int total, bool searched);
