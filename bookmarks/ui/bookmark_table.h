#pragma once
#include <QTableView>

class BookmarkTableModel;

// The bookmark list's table: headers, alignments and widths from kBookmarkListColumns (the location column
// hidden), no row headers, whole rows selected. Each time the rows are replaced, the first row is current
// and selected.
class BookmarkTable final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookmarkTable)
public:
    BookmarkTable(BookmarkTableModel* model, QWidget* parent);

    // Where the user's selection of rows started and where it ended: a drag from row 1 to row 3 gives 1 and
    // 3. Go to opens the start, Delete removes the end. -1 while no row is current.
    int SelectionStart() const;
    int SelectionEnd() const;
    // Makes the row current and selects it alone (the last row when there are fewer).
    void SelectRow(int row);

Q_SIGNALS:
    // A double-click anywhere in the table's area, on a row or not, once the table has taken its click.
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A table wider than designed gives the room to the comments, the column that needs it.
    void resizeEvent(QResizeEvent* event) override;
};
