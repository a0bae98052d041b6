/*
 * Turns BookPlace, Passage and print requests into addresses and stored texts, and reads them
 * back. Writers append decimal numbers and separators without escaping, and readers split on '?',
 * '#', '&', '=' and ';'. Sections in an address go through WholeNumber; offsets and stored numbers
 * go through NumberFromZero, which also refuses negatives. PageOfAddress uses QueryValue to tell
 * which page an address shows.
 */
#include "core/book_place.h"

#include <charconv>

namespace {

constexpr std::string_view kBookmarkParameter = "&bookmark=";
constexpr std::string_view kPrintParameter = "&print=1";
constexpr std::string_view kPrintQuery = "?print=1";

void AppendNumber(std::string& out, int number)
{
    char digits[16];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), number);
    out.append(digits, result.ptr);
}

std::string_view LastPathPart(std::string_view path)
{
    // Both separators count, so a path written with backslashes also yields its file name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::optional<int> NumberFromZero(std::string_view text)
{
    const std::optional<int> number = WholeNumber(text);
    return number && *number >= 0 ? number : std::nullopt;
}

} // namespace

std::string PlaceAddress(std::string_view urlParam, const BookPlace& place)
{
    std::string out(urlParam);
    AppendNumber(out, place.section);
    // An offset wins over the anchor: {3, 40, {"c3p1", 0}} gives "...?section=3&bookmark=40" with
    // no fragment. An empty anchor adds nothing.
    if (place.offset) {
        out += kBookmarkParameter;
        AppendNumber(out, *place.offset);
    } else if (place.passage && !place.passage->anchor.empty()) {
        out += '#';
        out += place.passage->anchor;
    }
    return out;
}

std::string PrintAddress(const Configuration& config, const PrintRequest& request)
{
    if (request.what == PrintRequest::What::Results) {
        return config.URLSearch() + std::string(kPrintQuery);
    }
    std::string out = config.URLParam();
    AppendNumber(out, request.section);
    out += kPrintParameter;
    return out;
}

AddressParts SplitAddress(std::string_view address)
{
    AddressParts parts;
    const auto lastSeparator = address.rfind('/');
    const auto mark = address.find('?', lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1);
    // With a query, '#' is searched from the '?'; without one, from after the last '/'. Either
    // way, a '#' in a folder name never starts the fragment.
    const auto hash = address.find(
        '#', mark == std::string_view::npos ? (lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1) : mark);
    const std::string_view beforeHash = address.substr(0, hash);
    if (hash != std::string_view::npos) {
        parts.fragment = address.substr(hash + 1);
        parts.hasFragment = true;
    }
    if (mark == std::string_view::npos || mark > beforeHash.size()) {
        parts.path = beforeHash;
        return parts;
    }
    parts.path = beforeHash.substr(0, mark);
    parts.query = beforeHash.substr(mark + 1);
    parts.hasQuery = true;
    return parts;
}

std::optional<std::string_view> QueryValue(std::string_view query, std::string_view name)
{
    std::size_t start = 0;
    // Pairs are split on '&'. A pair without '=' yields an empty value ("print&x=1" with name
    // "print" gives ""), the first matching pair wins, and a value keeps any later '=' ("b=5=6"
    // gives "5=6").
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find('&', start), query.size());
        const std::string_view pair = query.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name) {
            return equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::optional<int> WholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a leading '-' but not '+' or spaces, and reports a value beyond int as an
    // error, so "99999999999" gives nullopt. The end check rejects trailing text such as "5x".
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

AddressedPage PageOfAddress(const Configuration& config, std::string_view fileName, std::string_view query,
                            std::string_view fragment)
{
    AddressedPage page;
    // The results page is tested first, against the last path part of URLSearch.
    if (fileName == LastPathPart(config.URLSearch())) {
        page.kind = AddressedPage::Kind::Results;
        return page;
    }
    if (fileName != config.VivodeFileName()) {
        return page;
    }
    page.kind = AddressedPage::Kind::Book;
    const std::optional<std::string_view> section = QueryValue(query, "section");
    const std::optional<int> number = section ? WholeNumber(*section) : std::nullopt;
    if (!number) {
        return page;
    }
    BookPlace place{*number, std::nullopt, std::nullopt};
    if (const std::optional<std::string_view> offset = QueryValue(query, "bookmark")) {
        // A negative or non-numeric bookmark leaves the offset empty rather than failing the
        // place.
        place.offset = NumberFromZero(*offset);
    }
    if (!fragment.empty()) {
        // The fragment becomes an anchor with charsIn 0, the paragraph's start.
        place.passage = Passage{std::string(fragment), 0};
    }
    page.place = place;
    return page;
}

bool ServedInPieces(const Configuration& config, std::string_view path)
{
    const std::string& results = config.URLSearch();
    // This is the results page's folder joined with the book page's file name: "/d/Search.htm"
    // gives "/d/" + VivodeFileName. Paths are compared as text, without normalising.
    const std::string besideResults =
        results.substr(0, results.size() - LastPathPart(results).size()) + config.VivodeFileName();
    return path == config.URLPure() || path == results || path == besideResults;
}

std::string LocationText(int section, std::optional<int> offset)
{
    std::string out;
    AppendNumber(out, section);
    out += ';';
    if (offset) {
        AppendNumber(out, *offset);
    }
    return out;
}

std::optional<BookPlace> PlaceOfLocation(std::string_view location)
{
    const std::size_t firstMark = location.find(';');
    if (location.size() < 2 || firstMark == std::string_view::npos || firstMark == 0) {
        return std::nullopt;
    }
    const std::optional<int> section = NumberFromZero(location.substr(0, firstMark));
    if (!section) {
        return std::nullopt;
    }
    const std::string_view rest = location.substr(firstMark + 1);
    // Only the text up to a second ';' is the offset. A bad offset gives an empty offset inside
    // the place, not a failed place.
    return BookPlace{*section, NumberFromZero(rest.substr(0, rest.find(';'))), std::nullopt};
}

std::string PassageText(const Passage& passage)
{
    std::string out = passage.anchor;
    out += ';';
    AppendNumber(out, passage.charsIn);
    return out;
}

std::optional<Passage> PassageOfText(std::string_view text)
{
    // The text is split at the last ';', then an anchor that still holds a ';' is refused, so
    // "a;b;4" gives nullopt rather than anchor "a;b".
    const std::size_t mark = text.rfind(';');
    if (mark == std::string_view::npos || mark == 0) {
        return std::nullopt;
    }
    const std::string_view anchor = text.substr(0, mark);
    const std::optional<int> chars = NumberFromZero(text.substr(mark + 1));
    if (!chars || anchor.find(';') != std::string_view::npos) {
        return std::nullopt;
    }
    return Passage{std::string(anchor), *chars};
}

std::string ReadingPlaceText(const BookPlace& place)
{
    // A missing offset is written as 0, because PlaceOfReadingText refuses a place without an
    // offset number: {7} gives "7;0".
    std::string out = LocationText(place.section, place.offset.value_or(0));
    if (place.passage) {
        out += ';';
        out += PassageText(*place.passage);
    }
    return out;
}

std::optional<BookPlace> PlaceOfReadingText(std::string_view text)
{
    const std::size_t first = text.find(';');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t second = text.find(';', first + 1);
    const std::optional<int> section = NumberFromZero(text.substr(0, first));
    const std::optional<int> offset = NumberFromZero(
        text.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    if (!section || !offset) {
        return std::nullopt;
    }
    BookPlace place{*section, *offset, std::nullopt};
    if (second != std::string_view::npos) {
        // A passage that fails to parse fails the whole place, unlike a bad offset in
        // PlaceOfLocation.
        place.passage = PassageOfText(text.substr(second + 1));
        if (!place.passage) {
            return std::nullopt;
        }
    }
    return place;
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
