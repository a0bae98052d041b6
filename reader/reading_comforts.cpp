/*
 * Words the find bar's count of matches, clamping the active match into 1..total: FindReport(0, 5,
 * true) -> "1 of 5".
 */
#include "reader/reading_comforts.h"

#include <algorithm>

std::string FindReport(int active, int total, bool searched)
{
    if (!searched) {
        return {};
    }
    if (total <= 0) {
        return "No matches";
    }
    return std::to_string(std::clamp(active, 1, total)) + " of " + std::to_string(total);
}
