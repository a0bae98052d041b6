/*
 * Shows the TextGrid of a TextGridTableModel in a QTableView and keeps the grid in step with the
 * view. The constructor sets up whole-row selection and fixed column widths, then listens to the
 * model. A width signal resizes one column, and a reset reapplies every width and selects the
 * first row. Row insertions, removals and selection changes report the selected run back to the
 * grid as Row and RowSel.
 */
#include "bookmarks/ui/text_grid_view.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <set>

#include "bookmarks/text_grid.h"
#include "bookmarks/ui/text_grid_table_model.h"
#include "reader/layout.h"

TextGridView::TextGridView(int rows, int cols, QWidget* parent)
    : QTableView(parent), model_(new TextGridTableModel(rows, cols, this))
{
    // setModel has to come first, because selectionModel() only exists once a model is set and the
    // connections below use it.
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    applyAllColumnWidths();

    connect(model_, &TextGridTableModel::columnWidthChanged, this, &TextGridView::applyColumnWidth);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyAllColumnWidths();
        selectFirstRow();
    });
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TextGridView::tellGridTheSelection);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &TextGridView::tellGridTheSelection);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TextGridView::tellGridTheSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &TextGridView::tellGridTheSelection);
    selectFirstRow();
}

TextGrid& TextGridView::Grid()
{
    return model_->Grid();
}

void TextGridView::applyColumnWidth(int col)
{
    const int twips = Grid().ColWidth(col);
    setColumnHidden(col, twips == 0);
    if (twips > 0) {
        // Twips are divided by kTwipsPerPixel with integer division: at 15 twips to a pixel, 1500
        // twips give 100 pixels.
        setColumnWidth(col, twips / kTwipsPerPixel);
    }
}

void TextGridView::applyAllColumnWidths()
{
    for (int col = 0; col < model_->columnCount(); ++col) {
        applyColumnWidth(col);
    }
}

void TextGridView::selectFirstRow()
{
    if (model_->rowCount() > 0) {
        setCurrentIndex(model_->index(0, 0));
    }
    // This is called even when the current index did not move, so no currentChanged fires, and the
    // grid still hears of the selection.
    tellGridTheSelection();
}

void TextGridView::tellGridTheSelection()
{
    TextGrid& grid = Grid();
    const int fixedRows = grid.FixedRows();
    const QModelIndex current = selectionModel()->currentIndex();
    if (!current.isValid() || model_->rowCount() == 0) {
        return; // the grid keeps its own current row
    }
    const int end = current.row();
    std::set<int> selected;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            selected.insert(row);
        }
    }
    // The selected run of rows that holds the current row; the selection started at its other end.
    int first = end;
    int last = end;
    if (selected.count(end) != 0) {
        while (selected.count(first - 1) != 0) {
            --first;
        }
        while (selected.count(last + 1) != 0) {
            ++last;
        }
    }
    // Dragging down from row 1 to 3 gives the run {1,2,3} with current 3 equal to last, so start
    // is 1. Dragging up from 3 to 1 makes current 1, so start is last, 3. A lone or unselected
    // current row gives start equal to end.
    const int start = end == last ? first : last;
    // Table row r is grid row r + FixedRows.
    grid.Row(start + fixedRows);
    grid.RowSel(end + fixedRows);
}

void TextGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DblClick();
    }
}
