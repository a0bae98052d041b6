#include "bookmarks/bookmark_store.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "bookmarks/passage_file.h"
#include "core/ansi_codec.h"
#include "core/failure.h"
#include "core/store_file.h"

namespace {

// The store's fields: separated by commas and line ends (CR LF, or a lone CR or LF), blanks in front of a
// field skipped. A field that begins with a double quote ends at the next double quote; without one it runs
// to the end of the data. Anything between a closing quote and the next separator is dropped.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    // The next field's text, or nullopt when the data has ended.
    std::optional<std::string_view> Next()
    {
        while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) {
            ++pos_;
        }
        if (pos_ >= bytes_.size()) {
            return std::nullopt;
        }
        if (bytes_[pos_] != '"') {
            const std::size_t end = std::min(bytes_.find_first_of(",\r\n", pos_), bytes_.size());
            const std::string_view value = bytes_.substr(pos_, end - pos_);
            pos_ = end;
            SkipSeparator();
            return value;
        }
        const std::size_t close = bytes_.find('"', pos_ + 1);
        if (close == std::string_view::npos) {
            const std::string_view value = bytes_.substr(pos_ + 1);
            pos_ = bytes_.size();
            return value;
        }
        const std::string_view value = bytes_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        SkipSeparator();
        return value;
    }

private:
    void SkipSeparator()
    {
        const std::size_t separator = bytes_.find_first_of(",\r\n", pos_);
        if (separator == std::string_view::npos) {
            pos_ = bytes_.size();
            return;
        }
        pos_ = separator + 1;
        if (bytes_[separator] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The lines of the data, without their ends (CR LF, or a lone CR or LF).
std::vector<std::string_view> Lines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') {
            ++start;
        }
    }
    return lines;
}

// A row-number line: digits alone, blanks around them allowed.
bool IsNumberLine(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return !line.empty() && line.find_first_not_of("0123456789") == std::string_view::npos;
}

struct StoreRows {
    BookmarkList bookmarks; // at most kMaxBookmarks
    int beyondLimit = 0;    // readable bookmark rows after those
    int unreadable = 0;     // rows with texts but without a location
};

// The bookmark rows of a store. The file's lines are read, not its counts: after the header line, every line
// but a row number is one row's cells, so a header whose counts are wrong (more or fewer rows, another column
// count) hides or shifts nothing. The first four fields of a line are the bookmark's texts; a row with none
// is the trailing blank row (or a blank left by damage) and is no bookmark.
StoreRows ReadStoreRows(std::string_view bytes)
{
    StoreRows read;
    const std::vector<std::string_view> lines = Lines(bytes);
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k].find_first_not_of(" \t") == std::string_view::npos || IsNumberLine(lines[k])) {
            continue;
        }
        FieldReader fields(lines[k]);
        Bookmark bookmark;
        bool blank = true;
        for (std::string* text : {&bookmark.date, &bookmark.title, &bookmark.comment, &bookmark.location}) {
            const std::optional<std::string_view> cell = fields.Next();
            if (!cell) {
                break;
            }
            // A double quote can only come from a field without quotes of its own; the store cannot hold it,
            // so it is dropped here, as from a typed comment, and the next save writes what loaded.
            std::string bytes(*cell);
            std::erase(bytes, '"');
            blank = blank && bytes.empty();
            *text = AnsiToUtf8(bytes);
        }
        if (blank) {
            continue;
        }
        if (static_cast<int>(read.bookmarks.size()) < kMaxBookmarks) {
            if (bookmark.location.find_first_not_of(" \t") == std::string::npos) {
                ++read.unreadable; // shown as it is, but it opens nothing
            }
            read.bookmarks.push_back(std::move(bookmark));
        } else {
            ++read.beyondLimit;
        }
    }
    return read;
}

// True when saving what the store loads as would give back its very bytes: nothing would be lost.
bool WritesBackTheSame(const std::string& bytes)
{
    try {
        return FormatStore(ReadStoreRows(bytes).bookmarks) == bytes;
    } catch (const Failure&) {
        return false;
    }
}

// Keeps the bytes under the first free damaged-store name and answers that name. A copy kept before with the
// very same bytes is the one kept: the same damaged store is never kept twice.
std::string SetAside(const std::string& path, const std::string& bytes)
{
    constexpr int kAttempts = 100;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const std::string name = DamagedStoreName(path, attempt);
        if (CreateNewFile(name, bytes)) {
            return name;
        }
        try {
            if (ReadFileIfExists(name) == bytes) {
                return name;
            }
        } catch (const Failure&) {
            // unreadable: not the same copy, try the next name
        }
    }
    throw Failure("No free name to keep the damaged bookmark list: " + DamagedStoreName(path, kAttempts));
}

} // namespace

std::string FormatStore(const BookmarkList& bookmarks)
{
    if (static_cast<int>(bookmarks.size()) > kMaxBookmarks) {
        throw Failure("A list of " + std::to_string(bookmarks.size()) + " bookmarks cannot be saved: at most " +
                      std::to_string(kMaxBookmarks) + " fit");
    }
    const std::size_t rows = bookmarks.size() + 1; // and the blank row
    std::string out = std::to_string(rows) + "," + std::to_string(kBookmarkColumns - 1) + "\r\n";
    for (std::size_t k = 1; k <= rows; ++k) {
        out += std::to_string(k);
        out += "\r\n";
        static const Bookmark blank;
        const Bookmark& bookmark = k <= bookmarks.size() ? bookmarks[k - 1] : blank;
        for (const std::string* text : {&bookmark.date, &bookmark.title, &bookmark.comment, &bookmark.location}) {
            const std::optional<std::string> cell = Utf8ToAnsi(*text);
            if (!cell) {
                throw Failure("Bookmark " + std::to_string(k) + " holds characters that the bookmark file cannot hold");
            }
            out += '"';
            out += *cell;
            out += "\",";
        }
        out += "\"\"\r\n";
    }
    return out;
}

void SaveBookmarks(const BookmarkList& bookmarks, const std::string& path)
{
    const std::string bytes = FormatStore(bookmarks);
    // An unreadable store throws here, before anything is replaced.
    const std::optional<std::string> old = ReadFileIfExists(path);
    if (old && !old->empty() && !WritesBackTheSame(*old)) {
        SetAside(path, *old);
    }
    // The passages first: a store replaced without its passages still opens every bookmark at its offset,
    // and a passage never applies to a row that does not match it.
    try {
        const std::string passages = FormatPassages(bookmarks);
        if (!passages.empty()) {
            ReplaceFileSafely(PassagesPathOf(path), passages);
        } else {
            std::remove(PassagesPathOf(path).c_str()); // none to keep: missing already, or no longer of use
        }
    } catch (const Failure&) {
        // The bookmarks themselves matter more: they are saved all the same.
    }
    ReplaceFileSafely(path, bytes);
}

StoreLoadReport LoadBookmarks(BookmarkList& bookmarks, const std::string& path)
{
    std::optional<std::string> bytes;
    StoreLoadReport report;
    try {
        bytes = ReadFileIfExists(path);
    } catch (const Failure& failure) {
        // An unreadable store shows as an empty list, and says why; a save will not replace it while it stays
        // unreadable.
        report.unreadable = failure.what();
    }
    StoreRows read = bytes ? ReadStoreRows(*bytes) : StoreRows{};
    bookmarks = std::move(read.bookmarks);
    report.bookmarksRead = static_cast<int>(bookmarks.size()) - read.unreadable;
    report.beyondLimit = read.beyondLimit;
    report.withoutLocation = read.unreadable;
    report.damaged = bytes && !bytes->empty() && !WritesBackTheSame(*bytes);
    try {
        if (const std::optional<std::string> passages = ReadFileIfExists(PassagesPathOf(path))) {
            ApplyPassages(bookmarks, *passages);
        }
    } catch (const Failure&) {
        // Without their passages the bookmarks open at their offsets.
    }
    return report;
}

std::string KeepDamagedStore(const std::string& path)
{
    const std::optional<std::string> bytes = ReadFileIfExists(path);
    if (!bytes) {
        throw Failure("The bookmark file is gone: " + path);
    }
    return SetAside(path, *bytes);
}

bool DamagedStoreKept(const std::string& path)
{
    try {
        const std::optional<std::string> bytes = ReadFileIfExists(path);
        if (!bytes) {
            return false;
        }
        for (int attempt = 1;; ++attempt) {
            const std::optional<std::string> kept = ReadFileIfExists(DamagedStoreName(path, attempt));
            if (!kept) {
                return false; // copies are kept under the first free name: none follows a gap
            }
            if (*kept == *bytes) {
                return true;
            }
        }
    } catch (const Failure&) {
        return false;
    }
}

std::string DamagedStoreName(const std::string& path, int attempt)
{
    return path + ".damaged" + (attempt > 1 ? "-" + std::to_string(attempt) : std::string());
}

std::string UnreadableStoreMessage(const std::string& reason)
{
    return "Your bookmarks cannot be read, so none are shown.\r\n" + reason +
           "\r\nMove that away and put your bookmark file (bookmarks.grd) back in its place, then open this window "
           "again. Nothing is saved over it meanwhile.";
}
