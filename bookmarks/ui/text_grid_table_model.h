#pragma once
#include <QAbstractTableModel>

#include "bookmarks/text_grid.h"

// A Qt table over a TextGrid, which it owns: the grid's header row is the table's horizontal header and
// the rows below it are the table's rows (grid row r is table row r - FixedRows). Cells are read-only text
// with the column's alignment. Every change made to the grid reaches the views.
class TextGridTableModel final : public QAbstractTableModel, private GridListener {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextGridTableModel)
public:
    TextGridTableModel(int rows, int cols, QObject* parent = nullptr);
    ~TextGridTableModel() override;

    TextGrid& Grid() { return grid_; }
    const TextGrid& Grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    // The width of a grid column changed (in twips, read it from Grid()).
    void columnWidthChanged(int col);

private:
    void GridChanging(const GridChange& change) override;
    void GridChanged(const GridChange& change) override;
    // True when a row change lies below the header rows and can be told as an insertion or removal.
    bool IsBodyRow(int row) const { return row >= grid_.FixedRows(); }

    TextGrid grid_;
};
