#include "bookmarks/ui/bookmark_table.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <set>

#include "bookmarks/ui/bookmark_table_model.h"
#include "core/twips.h"

namespace {

// The list's columns that show: the hidden location column stays in the list's model but never reaches the
// view, where assistive tools would still read its blank header.
class ShownColumns final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsColumn(int column, const QModelIndex&) const override
    {
        return column >= 0 && static_cast<std::size_t>(column) < kBookmarkListColumns.size() &&
               kBookmarkListColumns[static_cast<std::size_t>(column)].widthTwips > 0;
    }
};

} // namespace

BookmarkTable::BookmarkTable(BookmarkTableModel* model, QWidget* parent) : QTableView(parent)
{
    auto* shown = new ShownColumns(this);
    shown->setSourceModel(model);
    setModel(shown);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control (rows are chosen with the arrow keys): it is no trap.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    // The shown columns come first in the list's order (only the last, the location, is hidden).
    for (std::size_t col = 0; col < kBookmarkListColumns.size(); ++col) {
        if (const int twips = kBookmarkListColumns[col].widthTwips; twips > 0) {
            setColumnWidth(static_cast<int>(col), TwipsToPixels(twips));
        }
    }
    connect(shown, &QAbstractItemModel::modelReset, this, [this, shown] { setCurrentIndex(shown->index(0, 0)); });
    setCurrentIndex(shown->index(0, 0));
}

void BookmarkTable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    int others = 0;
    for (std::size_t col = 0; col < kBookmarkListColumns.size(); ++col) {
        if (col != kCommentColumn) {
            others += TwipsToPixels(kBookmarkListColumns[col].widthTwips);
        }
    }
    const int designed = TwipsToPixels(kBookmarkListColumns[kCommentColumn].widthTwips);
    setColumnWidth(static_cast<int>(kCommentColumn), std::max(designed, viewport()->width() - others));
}

int BookmarkTable::SelectionEnd() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void BookmarkTable::SelectRow(int row)
{
    const int rows = model()->rowCount();
    if (rows == 0) {
        return;
    }
    const QModelIndex index = model()->index(std::clamp(row, 0, rows - 1), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

int BookmarkTable::SelectionStart() const
{
    const int end = SelectionEnd();
    std::set<int> selected;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            selected.insert(row);
        }
    }
    if (end < 0 || !selected.contains(end)) {
        return end;
    }
    // Qt's current row follows the drag's end, so the selection started at the far end of the run that
    // holds it.
    int first = end;
    int last = end;
    while (selected.contains(first - 1)) {
        --first;
    }
    while (selected.contains(last + 1)) {
        ++last;
    }
    return end == last ? first : last;
}

void BookmarkTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        Q_EMIT DblClick();
    }
}
