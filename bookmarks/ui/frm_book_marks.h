#pragma once
#include <QPointer>
#include <optional>
#include <vector>

#include "bookmarks/bookmark_store.h"
#include "core/configuration.h"
#include "core/reader_link.h"
#include "core/ui/owned_dialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class BookmarkTable;
class BookmarkTableModel;

// "Manage Bookmarks": adds a bookmark for the place the reader window shows, opens one, deletes one. A
// tool window (designed size, may grow) owned by the reader window and centred on it; closing it (its close box, or Go
// to) deletes it, so the next one made runs Form_Load and reads the store again. Creating it runs Form_Load. A dialog
// only so that Enter reaches the default button; it is shown modeless and Esc closes it. It reaches the reader
// only through ReaderLink, which must outlive it (the owner does).
class frmBookMarks final : public OwnedDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmBookMarks)
public:
    frmBookMarks(ReaderLink& reader, QWidget* owner);

    QGroupBox* Frame1() const { return Frame1_; }
    QLabel* Label1() const { return Label1_; }
    QLineEdit* txtComment() const { return txtComment_; }
    QPushButton* cmdBookmarkAdd() const { return cmdBookmarkAdd_; }
    QGroupBox* Frame2() const { return Frame2_; }
    BookmarkTable* GridBookmarks() const { return GridBookmarks_; }
    QPushButton* cmdGo2Bookmark() const { return cmdGo2Bookmark_; }
    QPushButton* cmdDelBookmark() const { return cmdDelBookmark_; }
    const BookmarkList& Bookmarks() const;

    // Handlers, public so that tests drive them as the platform would.
    void cmdBookmarkAdd_Click();
    void cmdGo2Bookmark_Click();
    void GridBookmarks_DblClick();
    void cmdDelBookmark_Click();
    // Ctrl+Z: the last bookmark deleted while the window is open comes back at its row.
    void UndoDelete();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void createControls();
    // The store routines of the window: a failed save is reported and answers false.
    bool SaveBookmarks(const BookmarkList& bookmarks);
    StoreLoadReport LoadBookmarks();
    void TellDamagedStore(const StoreLoadReport& report);

    ReaderLink& reader_;
    QGroupBox* Frame1_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* txtComment_ = nullptr;
    QPushButton* cmdBookmarkAdd_ = nullptr;
    QGroupBox* Frame2_ = nullptr;
    BookmarkTable* GridBookmarks_ = nullptr;
    BookmarkTableModel* model_ = nullptr;
    QPushButton* cmdGo2Bookmark_ = nullptr;
    QPushButton* cmdDelBookmark_ = nullptr;
    bool adding_ = false;                   // Add waits for the page's scroll offset: a second Add meanwhile is dropped
    bool opening_ = false;                  // Go to lets events run once before it navigates
    std::optional<StoreLoadReport> untold_; // a damaged store, told when the window is first active
    struct Deleted {
        int row;
        Bookmark bookmark;
    };
    std::vector<Deleted> deleted_; // the deletes Ctrl+Z can undo, the last one last
};
