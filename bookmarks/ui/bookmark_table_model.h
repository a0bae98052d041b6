#pragma once
#include <QAbstractTableModel>

#include "bookmarks/bookmark_list.h"

// The bookmark list as a read-only table: one row per bookmark and the blank row after them, the columns of
// kBookmarkListColumns with their headers and alignments.
class BookmarkTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BookmarkTableModel)
public:
    explicit BookmarkTableModel(QObject* parent = nullptr);

    const BookmarkList& Bookmarks() const { return bookmarks_; }
    // In place of every row: views start over.
    void Replace(BookmarkList bookmarks);
    // Adds the bookmark after the others (AddBookmarkRow); views keep their selection.
    void Add(const Bookmark& bookmark);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    BookmarkList bookmarks_;
};
