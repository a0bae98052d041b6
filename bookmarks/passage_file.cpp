/*
 * Writes and reads the passages file kept beside the bookmark store. FormatPassages writes one CR
 * LF line of four quoted windows-1252 fields for each bookmark that has a passage. ApplyPassages
 * first clears every passage, then reads the lines through FieldsOf and gives each passage to the
 * bookmarks whose date, title and location equal the line's. Lines or passages that cannot be
 * parsed are passed over instead of failing the load.
 */
#include "bookmarks/passage_file.h"

#include <array>
#include <optional>

#include "core/ansi_codec.h"
#include "core/book_place.h"
#include "core/configuration.h"

namespace {

// Date, title, location, passage.
constexpr std::size_t kFields = 4;

// The quoted fields of one line: "a","b","c","d" -> {a, b, c, d}; nullopt for anything else.
std::optional<std::array<std::string_view, kFields>> FieldsOf(std::string_view line)
{
    std::array<std::string_view, kFields> fields;
    std::size_t at = 0;
    for (std::size_t i = 0; i < kFields; ++i) {
        if (i > 0) {
            // Fields must follow each other directly: a blank, or anything between a closing quote
            // and the next comma, rejects the line.
            if (at >= line.size() || line[at] != ',') {
                return std::nullopt;
            }
            ++at;
        }
        if (at >= line.size() || line[at] != '"') {
            return std::nullopt;
        }
        const std::size_t close = line.find('"', at + 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        fields[i] = line.substr(at + 1, close - at - 1);
        at = close + 1;
    }
    // Bytes left after the fourth field reject the line as well.
    return at == line.size() ? std::optional(fields) : std::nullopt;
}

} // namespace

std::string PassagesPathOf(const std::string& storePath)
{
    // Only '/' counts as a folder separator; a path without one gives the bare file name, relative
    // as the path was.
    const std::size_t slash = storePath.find_last_of('/');
    return (slash == std::string::npos ? std::string() : storePath.substr(0, slash + 1)) +
           std::string(kPassagesFileName);
}

std::string FormatPassages(const BookmarkList& bookmarks)
{
    std::string out;
    for (const Bookmark& bookmark : bookmarks) {
        if (!bookmark.passage) {
            continue;
        }
        const std::optional<std::string> date = Utf8ToAnsi(bookmark.date);
        const std::optional<std::string> title = Utf8ToAnsi(bookmark.title);
        const std::optional<std::string> location = Utf8ToAnsi(bookmark.location);
        const std::optional<std::string> passage = Utf8ToAnsi(PassageText(*bookmark.passage));
        // A bookmark whose texts cannot be converted loses only its own line; the others are still
        // written.
        if (!date || !title || !location || !passage) {
            continue;
        }
        out += '"' + *date + "\",\"" + *title + "\",\"" + *location + "\",\"" + *passage + "\"\r\n";
    }
    return out;
}

void ApplyPassages(BookmarkList& bookmarks, std::string_view fileBytes)
{
    for (Bookmark& bookmark : bookmarks) {
        bookmark.passage.reset();
    }
    std::size_t start = 0;
    while (start < fileBytes.size()) {
        // Only CR LF ends a line, and the last line needs no end; end + 2 past the data simply
        // ends the loop.
        const std::size_t end = std::min(fileBytes.find("\r\n", start), fileBytes.size());
        const std::optional<std::array<std::string_view, kFields>> fields =
            FieldsOf(fileBytes.substr(start, end - start));
        start = end + 2;
        if (!fields) {
            continue;
        }
        const std::optional<Passage> passage = PassageOfText(AnsiToUtf8((*fields)[3]));
        if (!passage) {
            continue;
        }
        const std::string date = AnsiToUtf8((*fields)[0]);
        const std::string title = AnsiToUtf8((*fields)[1]);
        const std::string location = AnsiToUtf8((*fields)[2]);
        for (Bookmark& bookmark : bookmarks) {
            // Every bookmark with the same three texts takes the passage, and a later matching
            // line overrides an earlier one.
            if (bookmark.date == date && bookmark.title == title && bookmark.location == location) {
                bookmark.passage = passage;
            }
        }
    }
}
