/*
 * Keeps a table of text cells with header rows and columns, a per-column alignment and width, and
 * a current cell (row, column) plus a selection row. Each call that alters cells or shape checks
 * its arguments, then calls Changing, makes the change and calls Changed, so a listener sees the
 * old state before and the new state after. After every reshape, insert or remove,
 * KeepCurrentCellInside clamps the current row, selection row and column back into the grid.
 */
#include "bookmarks/text_grid.h"

#include <algorithm>
#include <stdexcept>

namespace {

// "a|b|" gives {"a", "b", ""}: n bars always give n + 1 segments, so an empty format gives one
// empty segment.
std::vector<std::string> SplitAtBars(const std::string& format)
{
    std::vector<std::string> segments(1);
    for (char c : format) {
        if (c == '|') {
            segments.emplace_back();
        } else {
            segments.back() += c;
        }
    }
    return segments;
}

} // namespace

TextGrid::TextGrid(int rows, int cols)
{
    if (rows < 0 || cols < 0) {
        throw std::invalid_argument("A grid cannot have a negative number of rows or columns");
    }
    // One header row when the grid has any row at all, none for a grid of zero rows.
    fixedRows_ = std::min(rows, 1);
    Reshape(rows, cols);
    // The current and selection rows start on the first row below the header: 3 rows -> row 1; 1
    // row -> row 0, the header itself; 0 rows -> 0.
    row_ = rowSel_ = std::min(fixedRows_, std::max(rows - 1, 0));
}

void TextGrid::CheckRow(int row) const
{
    if (row < 0 || row >= Rows()) {
        throw std::out_of_range("Row " + std::to_string(row) + " is outside the grid's " + std::to_string(Rows()) +
                                " rows");
    }
}

void TextGrid::CheckCol(int col) const
{
    if (col < 0 || col >= cols_) {
        throw std::out_of_range("Column " + std::to_string(col) + " is outside the grid's " + std::to_string(cols_) +
                                " columns");
    }
}

void TextGrid::Changing(const GridChange& change)
{
    if (listener_ != nullptr) {
        listener_->GridChanging(change);
    }
}

void TextGrid::Changed(const GridChange& change)
{
    if (listener_ != nullptr) {
        listener_->GridChanged(change);
    }
}

void TextGrid::Reshape(int rows, int cols)
{
    cells_.resize(static_cast<std::size_t>(rows));
    for (auto& row : cells_) {
        row.resize(static_cast<std::size_t>(cols));
    }
    columns_.resize(static_cast<std::size_t>(cols));
    cols_ = cols;
    KeepCurrentCellInside();
}

void TextGrid::KeepCurrentCellInside()
{
    // With only header rows the range collapses onto the last row: 1 row, 1 header row -> first
    // and last are both 0. An empty grid still gives row 0, column 0.
    const int lastRow = std::max(Rows() - 1, 0);
    const int firstRow = std::min(fixedRows_, lastRow);
    row_ = std::clamp(row_, firstRow, lastRow);
    rowSel_ = std::clamp(rowSel_, firstRow, lastRow);
    col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
}

void TextGrid::Rows(int count)
{
    if (count < fixedRows_) {
        throw std::invalid_argument("A grid needs at least its " + std::to_string(fixedRows_) + " header rows");
    }
    const GridChange change{GridChange::Kind::Reshaped};
    Changing(change);
    Reshape(count, cols_);
    Changed(change);
}

void TextGrid::Cols(int count)
{
    if (count < fixedCols_) {
        throw std::invalid_argument("A grid needs at least its " + std::to_string(fixedCols_) + " header columns");
    }
    const GridChange change{GridChange::Kind::Reshaped};
    Changing(change);
    Reshape(Rows(), count);
    Changed(change);
}

void TextGrid::FixedRows(int count)
{
    // Every row may be a header row; KeepCurrentCellInside then puts the current row on the last
    // one.
    if (count < 0 || count > Rows()) {
        throw std::invalid_argument("A grid cannot have " + std::to_string(count) + " header rows");
    }
    const GridChange change{GridChange::Kind::Reshaped};
    Changing(change);
    fixedRows_ = count;
    KeepCurrentCellInside();
    Changed(change);
}

void TextGrid::FixedCols(int count)
{
    if (count < 0 || count > cols_) {
        throw std::invalid_argument("A grid cannot have " + std::to_string(count) + " header columns");
    }
    const GridChange change{GridChange::Kind::Reshaped};
    Changing(change);
    fixedCols_ = count;
    Changed(change);
}

const std::string& TextGrid::TextMatrix(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TextGrid::TextMatrix(int row, int col, std::string text)
{
    CheckRow(row);
    CheckCol(col);
    const GridChange change{GridChange::Kind::Cell, row, col};
    Changing(change);
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = std::move(text);
    Changed(change);
}

void TextGrid::FormatString(const std::string& format)
{
    const std::vector<std::string> segments = SplitAtBars(format);
    const GridChange change{GridChange::Kind::Reshaped};
    Changing(change);
    // Header columns are cut back first so they never exceed the new column count.
    fixedCols_ = std::min(fixedCols_, static_cast<int>(segments.size()));
    Reshape(Rows(), static_cast<int>(segments.size()));
    for (std::size_t col = 0; col < segments.size(); ++col) {
        std::string text = segments[col];
        ColumnAlignment alignment = ColumnAlignment::Left;
        // "^ # " -> a centred column headed " # "; a segment with no marker is left-aligned and
        // keeps its first character.
        if (!text.empty() && (text[0] == '<' || text[0] == '^' || text[0] == '>')) {
            alignment = text[0] == '<'   ? ColumnAlignment::Left
                        : text[0] == '^' ? ColumnAlignment::Centre
                                         : ColumnAlignment::Right;
            text.erase(0, 1);
        }
        columns_[col].alignment = alignment;
        // Without a header row the texts are dropped and only the alignments are kept.
        if (fixedRows_ > 0) {
            cells_[0][col] = std::move(text);
        }
    }
    Changed(change);
}

ColumnAlignment TextGrid::ColAlignment(int col) const
{
    CheckCol(col);
    return columns_[static_cast<std::size_t>(col)].alignment;
}

int TextGrid::ColWidth(int col) const
{
    CheckCol(col);
    return columns_[static_cast<std::size_t>(col)].width;
}

void TextGrid::ColWidth(int col, int twips)
{
    CheckCol(col);
    if (twips < 0) {
        throw std::invalid_argument("A column cannot be " + std::to_string(twips) + " twips wide");
    }
    const GridChange change{GridChange::Kind::ColumnWidth, 0, col};
    Changing(change);
    columns_[static_cast<std::size_t>(col)].width = twips;
    Changed(change);
}

void TextGrid::AddItem(const std::string& text, int index)
{
    // index == Rows() appends after the last row.
    if (index < 0 || index > Rows()) {
        throw std::out_of_range("Cannot insert a row at " + std::to_string(index) + " into a grid of " +
                                std::to_string(Rows()) + " rows");
    }
    std::vector<std::string> row(static_cast<std::size_t>(cols_));
    if (cols_ > 0) {
        row[0] = text;
    }
    const GridChange change{GridChange::Kind::RowInserted, index};
    Changing(change);
    cells_.insert(cells_.begin() + index, std::move(row));
    // Rows at or after index move down, so the current and selection rows keep naming the same
    // row: row_ 2, insert at 2 -> 3.
    row_ += row_ >= index ? 1 : 0;
    rowSel_ += rowSel_ >= index ? 1 : 0;
    KeepCurrentCellInside();
    Changed(change);
}

void TextGrid::RemoveItem(int index)
{
    CheckRow(index);
    if (index < fixedRows_) {
        throw std::invalid_argument("Cannot remove the header row " + std::to_string(index));
    }
    const GridChange change{GridChange::Kind::RowRemoved, index};
    Changing(change);
    cells_.erase(cells_.begin() + index);
    // Only rows after index move up; a current row on the removed row keeps its number and so
    // names the row that followed, clamped when it was the last.
    row_ -= row_ > index ? 1 : 0;
    rowSel_ -= rowSel_ > index ? 1 : 0;
    KeepCurrentCellInside();
    Changed(change);
}

void TextGrid::Row(int row)
{
    // Unlike the reshaping calls, this does not notify the listener and does not keep the row out
    // of the header.
    CheckRow(row);
    row_ = row;
}

void TextGrid::RowSel(int row)
{
    CheckRow(row);
    rowSel_ = row;
}

void TextGrid::Col(int col)
{
    CheckCol(col);
    col_ = col;
}
