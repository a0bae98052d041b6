/*
 * Keeps start notices in one function-local list until TakeStartNotices hands them all over.
 */
#include "core/ui/start_notices.h"

namespace {

std::vector<std::string>& Notices()
{
    static std::vector<std::string> notices;
    return notices;
}

} // namespace

void AddStartNotice(const std::string& text)
{
    Notices().push_back(text);
}

std::vector<std::string> TakeStartNotices()
{
    std::vector<std::string> taken = std::move(Notices());
    // A moved-from vector is only left valid, not surely empty: clear makes sure the next start
    // notices begin a fresh list.
    Notices().clear();
    return taken;
}
