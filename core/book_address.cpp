/*
 * Builds the book page's section, bookmark and print addresses and the results page's print
 * address. It concatenates the given parts and the query constants, with no escaping.
 */
#include "core/book_address.h"

#include <charconv>

namespace {

void AppendNumber(std::string& out, int number)
{
    // Sixteen chars hold any int in decimal with its sign, so to_chars cannot run out of room and
    // result.ptr marks the end of the digits.
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, result.ptr);
}

std::string Joined(std::string_view head, std::string_view tail)
{
    std::string out;
    // This leaves 12 spare characters for what callers append after the joined text.
    out.reserve(head.size() + tail.size() + 12);
    out += head;
    out += tail;
    return out;
}

} // namespace

std::string SectionAddress(std::string_view urlParam, int section)
{
    std::string out(urlParam);
    AppendNumber(out, section);
    return out;
}

std::string BookmarkedSectionAddress(std::string_view urlParam, std::string_view section, std::string_view offset)
{
    std::string out = Joined(urlParam, section);
    out += kBookmarkParameter;
    out += offset;
    return out;
}

std::string PrintSectionAddress(std::string_view urlParam, int section)
{
    std::string out = SectionAddress(urlParam, section);
    out += kPrintParameter;
    return out;
}

std::string PrintResultsAddress(std::string_view urlSearch)
{
    return Joined(urlSearch, kPrintQuery);
}

void AppendGoLinkTarget(std::string& out, std::string_view vivodeFileName, std::string_view paramString, int section,
                        std::optional<std::string_view> anchor)
{
    out += vivodeFileName;
    out += paramString;
    AppendNumber(out, section);
    if (anchor) {
        out += '#';
        out += *anchor;
    }
}
