#pragma once
#include <QTableView>

class TextGrid;
class TextGridTableModel;

// A table view of a TextGrid that it owns: the grid's header row as the column headers, no row headers,
// column widths from the grid's twips (15 to a pixel; 0 hides the column), whole rows selected.
//
// The user's selection is told to the grid as the current row (Row: where the selection started) and
// RowSel (where it ended). A drag from row 1 to row 3 gives Row 1 and RowSel 3; Qt's own current index
// follows the drag's end, so Row is taken from the far end of the selected run instead. After the rows are
// replaced, the first row is current and selected.
class TextGridView final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextGridView)
public:
    TextGridView(int rows, int cols, QWidget* parent = nullptr);

    TextGrid& Grid();

Q_SIGNALS:
    // A double-click anywhere in the table's area, on a row or not.
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void applyColumnWidth(int col);
    void applyAllColumnWidths();
    void selectFirstRow();
    void tellGridTheSelection();

    TextGridTableModel* model_;
};
