/*
 * Adapts a TextGrid it owns to a Qt table model: only the rows below the grid's header rows are
 * model rows, row 0 supplies the horizontal headers, and alignments come from the grid's columns.
 * The model listens to its grid; GridChanging opens the matching begin bracket and GridChanged
 * closes it, so both calls must arrive, in that order, for the same change. Row inserts or
 * removals outside the body, and reshapes, become full model resets. Cell edits become dataChanged
 * or headerDataChanged, and width changes are passed on through columnWidthChanged.
 */
#include "bookmarks/ui/text_grid_table_model.h"

#include "core/ui/qt_text.h"

namespace {

// Right and Centre map directly; Left falls through to the left, vertically centred default.
Qt::Alignment ToQtAlignment(ColumnAlignment alignment)
{
    switch (alignment) {
    case ColumnAlignment::Centre:
        return Qt::AlignCenter;
    case ColumnAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlignment::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

TextGridTableModel::TextGridTableModel(int rows, int cols, QObject* parent)
    : QAbstractTableModel(parent), grid_(rows, cols)
{
    grid_.SetListener(this);
}

TextGridTableModel::~TextGridTableModel()
{
    // Clears the listener so the grid holds no pointer to this model once its destruction has
    // begun.
    grid_.SetListener(nullptr);
}

int TextGridTableModel::rowCount(const QModelIndex& parent) const
{
    // Header rows are not model rows: a grid with 5 rows and 1 header row gives 4 model rows, and
    // model row 0 is grid row 1.
    return parent.isValid() ? 0 : grid_.Rows() - grid_.FixedRows();
}

int TextGridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.Cols();
}

QVariant TextGridTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        // Model rows are shifted back to grid rows by the header count.
        return ToQt(grid_.TextMatrix(index.row() + grid_.FixedRows(), index.column()));
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(ToQtAlignment(grid_.ColAlignment(index.column())));
    }
    return {};
}

QVariant TextGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // With no header rows, row 0 is body text, so no header is given.
    if (orientation != Qt::Horizontal || section < 0 || section >= grid_.Cols() || grid_.FixedRows() == 0) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ToQt(grid_.TextMatrix(0, section));
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(ToQtAlignment(grid_.ColAlignment(section)));
    }
    return {};
}

Qt::ItemFlags TextGridTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TextGridTableModel::GridChanging(const GridChange& change)
{
    switch (change.kind) {
    case GridChange::Kind::RowInserted:
        // A body-row insert becomes one model row: grid row 3 with 1 header row is model row 2;
        // any other insert resets the model.
        if (IsBodyRow(change.row)) {
            const int row = change.row - grid_.FixedRows();
            beginInsertRows({}, row, row);
        } else {
            beginResetModel();
        }
        break;
    case GridChange::Kind::RowRemoved:
        if (IsBodyRow(change.row)) {
            const int row = change.row - grid_.FixedRows();
            beginRemoveRows({}, row, row);
        } else {
            beginResetModel();
        }
        break;
    case GridChange::Kind::Reshaped:
        beginResetModel();
        break;
    // Cell and width changes need no bracket before the change; they are announced afterwards.
    case GridChange::Kind::Cell:
    case GridChange::Kind::ColumnWidth:
        break;
    }
}

void TextGridTableModel::GridChanged(const GridChange& change)
{
    switch (change.kind) {
    case GridChange::Kind::RowInserted:
        // The header rows cannot change in number between the two calls, so IsBodyRow answers as before.
        if (IsBodyRow(change.row)) {
            endInsertRows();
        } else {
            endResetModel();
        }
        break;
    case GridChange::Kind::RowRemoved:
        if (IsBodyRow(change.row)) {
            endRemoveRows();
        } else {
            endResetModel();
        }
        break;
    case GridChange::Kind::Reshaped:
        endResetModel();
        break;
    case GridChange::Kind::Cell:
        // A body cell refreshes only its own index; row 0 refreshes its header section, and other
        // header rows emit nothing because the model never shows them.
        if (IsBodyRow(change.row)) {
            const QModelIndex cell = index(change.row - grid_.FixedRows(), change.col);
            Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
        } else if (change.row == 0) {
            Q_EMIT headerDataChanged(Qt::Horizontal, change.col, change.col);
        }
        break;
    case GridChange::Kind::ColumnWidth:
        // Only the column number travels; views read the new width from the grid.
        Q_EMIT columnWidthChanged(change.col);
        break;
    }
}
