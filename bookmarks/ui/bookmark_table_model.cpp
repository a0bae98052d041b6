/*
 * Presents a BookmarkList to Qt views as a flat read-only table: the row count comes from
 * ShownRows, each cell's text from ShownCell, and the headers and alignments from
 * kBookmarkListColumns. Replace resets the whole model, so views start over, while Add announces
 * one inserted row, so views keep their selection.
 */
#include "bookmarks/ui/bookmark_table_model.h"

#include "bookmarks/bookmark_actions.h"
#include "core/ui/qt_text.h"

namespace {

// Only Centre maps to Qt::AlignCenter; every other alignment is left and vertically centred. The
// column is not range-checked here, so callers pass only columns they have checked.
QVariant AlignmentOf(int column)
{
    const ColumnAlignment alignment = kBookmarkListColumns[static_cast<std::size_t>(column)].alignment;
    return QVariant::fromValue(alignment == ColumnAlignment::Centre ? Qt::Alignment(Qt::AlignCenter)
                                                                    : Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

BookmarkTableModel::BookmarkTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void BookmarkTableModel::Replace(BookmarkList bookmarks)
{
    beginResetModel();
    bookmarks_ = std::move(bookmarks);
    endResetModel();
}

void BookmarkTableModel::Add(const Bookmark& bookmark)
{
    // The new row's index is the old bookmark count, taken before the list grows, as
    // beginInsertRows must precede the change.
    const int row = static_cast<int>(bookmarks_.size());
    beginInsertRows({}, row, row);
    AddBookmarkRow(bookmarks_, bookmark);
    endInsertRows();
}

int BookmarkTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ShownRows(bookmarks_);
}

int BookmarkTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kBookmarkListColumns.size());
}

QVariant BookmarkTableModel::data(const QModelIndex& index, int role) const
{
    // IndexIsValid also rejects indexes from another model and rows or columns outside the counts.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ToQt(ShownCell(bookmarks_, index.row(), index.column()));
    }
    if (role == Qt::TextAlignmentRole) {
        return AlignmentOf(index.column());
    }
    return {};
}

QVariant BookmarkTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return ToQt(kBookmarkListColumns[static_cast<std::size_t>(section)].header);
    }
    if (role == Qt::TextAlignmentRole) {
        return AlignmentOf(section);
    }
    return {};
}

Qt::ItemFlags BookmarkTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
