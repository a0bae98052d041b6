#pragma once
#include <string>
#include <vector>

// A table of text cells with header rows, as the bookmark window keeps its list. Rows and columns count
// from 0; the first FixedRows rows are headers (row 0 holds the column titles). Property-style members:
// Rows() reads the count and Rows(n) sets it, as std::ios::precision() does.
//
//   TextGrid grid(2, 5);
//   grid.FormatString("^ # |< Title ");   // 2 columns, headers " # " and " Title "
//   grid.AddItem("1", 1);                 // a new row 1 with "1" in column 0; the old row 1 is now row 2
//
// Errors (a row or column outside the grid, a negative count) throw std::out_of_range or
// std::invalid_argument and change nothing.

enum class ColumnAlignment { Left, Centre, Right };

// What changed, for whoever shows the grid. Row and column numbers are those of the grid.
struct GridChange {
    enum class Kind {
        Cell,        // the text of (row, col)
        RowInserted, // a row was inserted at row
        RowRemoved,  // the row at row was removed
        Reshaped,    // counts, header rows or columns, alignments: anything may have changed
        ColumnWidth, // the width of col
    };
    Kind kind = Kind::Reshaped;
    int row = 0;
    int col = 0;
};

// Told before and after each change, so that a view can keep its own bookkeeping in step.
class GridListener {
public:
    virtual ~GridListener() = default;
    virtual void GridChanging(const GridChange& change) = 0;
    virtual void GridChanged(const GridChange& change) = 0;
};

class TextGrid {
public:
    // A grid of rows x cols empty cells, one header row (none when rows is 0), no header column.
    TextGrid(int rows, int cols);

    // One listener at a time; nullptr removes it. The grid does not own it.
    void SetListener(GridListener* listener) { listener_ = listener; }

    int Rows() const { return static_cast<int>(cells_.size()); }
    // More rows are appended empty, fewer drop the last ones; the other cells keep their text.
    // Never fewer than FixedRows.
    void Rows(int count);
    int Cols() const { return cols_; }
    // Same rule for columns at the right; never fewer than FixedCols.
    void Cols(int count);
    int FixedRows() const { return fixedRows_; }
    void FixedRows(int count); // 0..Rows
    int FixedCols() const { return fixedCols_; }
    void FixedCols(int count); // 0..Cols

    const std::string& TextMatrix(int row, int col) const;
    void TextMatrix(int row, int col, std::string text);

    // "^ # |< Title " sets the column count to the number of "|"-separated segments; each segment's first
    // character, when it is "<" (left), "^" (centre) or ">" (right), is the column's alignment, and the rest
    // is its header text (row 0), blanks included. A segment without a mark is left-aligned and all text.
    // Widths are left as they are.
    void FormatString(const std::string& format);
    ColumnAlignment ColAlignment(int col) const;

    // In twips (1/1440 inch); 0 hides the column.
    int ColWidth(int col) const;
    void ColWidth(int col, int twips);

    // Inserts a row at index (0..Rows): column 0 gets text, the other cells are empty; rows from index on
    // move down by one.
    void AddItem(const std::string& text, int index);
    // Removes the row at index (a row below the headers); the rows below move up by one.
    void RemoveItem(int index);

    // The current cell is (Row, Col): Row is where the user's selection started. RowSel is the row where
    // it ended. Inserting or removing rows above them moves them with their rows.
    int Row() const { return row_; }
    void Row(int row);
    int RowSel() const { return rowSel_; }
    void RowSel(int row);
    int Col() const { return col_; }
    void Col(int col);
    // The text of the current cell.
    const std::string& Text() const { return TextMatrix(row_, col_); }

    // A width given to columns that have none set yet, in twips.
    static constexpr int kDefaultColWidth = 960;

private:
    struct Column {
        ColumnAlignment alignment = ColumnAlignment::Left;
        int width = kDefaultColWidth;
    };

    void CheckRow(int row) const;
    void CheckCol(int col) const;
    void Reshape(int rows, int cols);
    void KeepCurrentCellInside();
    void Changing(const GridChange& change);
    void Changed(const GridChange& change);

    std::vector<std::vector<std::string>> cells_;
    std::vector<Column> columns_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int rowSel_ = 0;
    int col_ = 0;
    GridListener* listener_ = nullptr;
};
