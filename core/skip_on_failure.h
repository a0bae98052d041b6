#pragma once
#include <utility>

// Runs one step of a handler whose failures are skipped: a step that throws is left out, nothing is
// reported, and the caller goes on with its next step.
template <typename Step> void SkipOnFailure(Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
    } catch (...) {
    }
}
