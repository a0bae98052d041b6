#include "bookmarks/bookmark_store.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "bookmarks/store_file.h"
#include "core/ansi_codec.h"
#include "core/failure.h"

namespace {

// One row as read from the store: kBookmarkColumns cells of windows-1252 bytes.
using StoreRow = std::vector<std::string>;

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
            damaged_ = true;
            const std::string_view value = bytes_.substr(pos_ + 1);
            pos_ = bytes_.size();
            return value;
        }
        const std::string_view value = bytes_.substr(pos_ + 1, close - pos_ - 1);
        pos_ = close + 1;
        SkipSeparator();
        return value;
    }

    // True once a field had no closing quote or text after its closing quote.
    bool Damaged() const { return damaged_; }

private:
    void SkipSeparator()
    {
        const std::size_t separator = bytes_.find_first_of(",\r\n", pos_);
        if (separator == std::string_view::npos) {
            damaged_ = damaged_ || pos_ < bytes_.size();
            pos_ = bytes_.size();
            return;
        }
        damaged_ = damaged_ || separator != pos_;
        pos_ = separator + 1;
        if (bytes_[separator] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool damaged_ = false;
};

// A count of the header line: a whole decimal number, blanks after it allowed. One too large for any
// integer is kept as the largest (or smallest), so that it reads as a count out of range.
std::optional<long long> ParseCount(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        return text[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    }
    return error == std::errc() ? std::optional<long long>(value) : std::nullopt;
}

bool IsBlankRow(const StoreRow& row)
{
    for (std::size_t col = 1; col < row.size(); ++col) {
        if (!row[col].empty()) {
            return false;
        }
    }
    return true;
}

// The bookmark rows of a store. With a sound header (R from 1 to 32,766, C at least 1) rows 1..R-1 are read
// and row R, the trailing blank row, is not. A header that does not parse or says C < 1 leaves nothing to
// place. A count R out of range is not trusted: rows are read until the data ends. When the store turns out
// damaged, a last row without any text is the trailing blank row and is dropped.
std::vector<StoreRow> ReadStoreRows(std::string_view bytes)
{
    FieldReader fields(bytes);
    const std::optional<std::string_view> rText = fields.Next();
    const std::optional<std::string_view> cText = fields.Next();
    const std::optional<long long> r = rText ? ParseCount(*rText) : std::nullopt;
    const std::optional<long long> c = cText ? ParseCount(*cText) : std::nullopt;
    std::vector<StoreRow> rows;
    if (!r || !c || *c < 1) {
        return rows;
    }
    const bool countTrusted = *r >= 1 && *r <= kMaxStoreRows;
    const long long rowsToRead = countTrusted ? *r - 1 : kMaxBookmarks;
    bool damaged = !countTrusted;
    while (static_cast<long long>(rows.size()) < rowsToRead) {
        const std::optional<std::string_view> number = fields.Next();
        if (!number) {
            damaged = true;
            break;
        }
        StoreRow row(kBookmarkColumns);
        row[0] = *number;
        bool complete = true;
        for (long long col = 1; col <= *c && complete; ++col) {
            const std::optional<std::string_view> cell = fields.Next();
            complete = cell.has_value();
            if (cell && col < kBookmarkColumns) {
                // A double quote can only come from a field without quotes of its own; the store cannot hold
                // it, so it is dropped here, as from a typed comment, and the next save writes what loaded.
                std::string& text = row[static_cast<std::size_t>(col)];
                text = *cell;
                if (std::erase(text, '"') > 0) {
                    damaged = true;
                }
            }
        }
        complete = complete && fields.Next().has_value(); // the empty field that ends the row
        rows.push_back(std::move(row));
        if (!complete) {
            damaged = true;
            break;
        }
    }
    if ((damaged || fields.Damaged()) && !rows.empty() && IsBlankRow(rows.back())) {
        rows.pop_back();
    }
    return rows;
}

// The grid's shape for the list (five columns, one header row, the bookmarks, the trailing blank row) with
// the rows' cells; the header row's cells are left as they are.
void PlaceRows(TextGrid& grid, const std::vector<StoreRow>& rows)
{
    grid.FixedCols(0);
    grid.Cols(kBookmarkColumns);
    if (grid.Rows() < 1) {
        grid.Rows(1);
    }
    grid.FixedRows(1);
    grid.Rows(1);
    grid.Rows(static_cast<int>(rows.size()) + 2);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        for (int col = 0; col < kBookmarkColumns; ++col) {
            const std::string& cell = rows[k][static_cast<std::size_t>(col)];
            if (!cell.empty()) {
                grid.TextMatrix(static_cast<int>(k) + 1, col, AnsiToUtf8(cell));
            }
        }
    }
}

// True when saving what the store loads as would give back its very bytes: nothing would be lost.
bool WritesBackTheSame(const std::string& bytes)
{
    TextGrid grid(2, kBookmarkColumns);
    PlaceRows(grid, ReadStoreRows(bytes));
    try {
        return FormatStore(grid) == bytes;
    } catch (const Failure&) {
        return false;
    }
}

void SetAside(const std::string& path, const std::string& bytes)
{
    constexpr int kAttempts = 100;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        if (CreateNewFile(DamagedStoreName(path, attempt), bytes)) {
            return;
        }
    }
    throw Failure("No free name to keep the damaged bookmark list: " + DamagedStoreName(path, kAttempts));
}

} // namespace

std::string FormatStore(const TextGrid& grid)
{
    const int r = grid.Rows() - 1;
    const int c = grid.Cols() - 1;
    if (r < 1) {
        throw Failure("The bookmark list has no closing blank row");
    }
    if (r > kMaxStoreRows) {
        throw Failure("A list of " + std::to_string(r - 1) + " bookmarks cannot be saved: at most " +
                      std::to_string(kMaxBookmarks) + " fit");
    }
    std::string out = std::to_string(r) + "," + std::to_string(c) + "\r\n";
    for (int k = 1; k <= r; ++k) {
        out += std::to_string(k);
        out += "\r\n";
        for (int col = 1; col <= c; ++col) {
            const std::optional<std::string> cell = Utf8ToAnsi(grid.TextMatrix(k, col));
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

void SaveBookmarks(const TextGrid& grid, const std::string& path)
{
    const std::string bytes = FormatStore(grid);
    // An unreadable store throws here, before anything is replaced.
    const std::optional<std::string> old = ReadFileIfExists(path);
    if (old && !old->empty() && !WritesBackTheSame(*old)) {
        SetAside(path, *old);
    }
    ReplaceFileSafely(path, bytes);
}

void LoadBookmarks(TextGrid& grid, const std::string& path)
{
    std::optional<std::string> bytes;
    try {
        bytes = ReadFileIfExists(path);
    } catch (const Failure&) {
        // An unreadable store shows as an empty list; a save will not replace it while it stays unreadable.
    }
    PlaceRows(grid, bytes ? ReadStoreRows(*bytes) : std::vector<StoreRow>{});
}

std::string DamagedStoreName(const std::string& path, int attempt)
{
    return path + ".damaged" + (attempt > 1 ? "-" + std::to_string(attempt) : std::string());
}
