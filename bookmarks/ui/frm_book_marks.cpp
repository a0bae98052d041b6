#include "bookmarks/ui/frm_book_marks.h"

#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScopeGuard>

#include "bookmarks/bookmark_actions.h"
#include "bookmarks/bookmark_store.h"
#include "bookmarks/ui/bookmark_table.h"
#include "bookmarks/ui/bookmark_table_model.h"
#include "core/common_routines.h"
#include "core/date_text.h"
#include "core/platform.h"
#include "core/skip_on_failure.h"
#include "core/twips.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_growth.h"
#include "core/ui/window_placement.h"

namespace {

constexpr int kClientWidth = 9240, kClientHeight = 4065;

// A message over the window; the window has the focus again afterwards (a window manager may hand it to
// the reader window once the message closes).
void ShowStop(QWidget* window, const std::string& text)
{
    SkipOnFailure([&] { ShowMessage(text, MessageIcon::Critical); });
    window->activateWindow();
}

} // namespace

frmBookMarks::frmBookMarks(ReaderLink& reader, QWidget* owner)
    : OwnedDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      reader_(reader)
{
    setObjectName(QStringLiteral("frmBookMarks"));
    setWindowTitle(QStringLiteral("Manage Bookmarks"));
    resize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);
    setFont(DialogFont(font(), 8.25));
    createControls();
    // It opens at its designed size and may grow: the list takes the new room.
    LetWindowGrow(this, size(), Setting::BookmarkWindowSize,
                  {{Frame1_, true, false, false},
                   {txtComment_, true, false, false},
                   {cmdBookmarkAdd_, false, false, true},
                   {Frame2_, true, true, false},
                   {GridBookmarks_, true, true, false},
                   {cmdDelBookmark_, false, false, true}});
    Form_Load();
}

const BookmarkList& frmBookMarks::Bookmarks() const
{
    return model_->Bookmarks();
}

void frmBookMarks::createControls()
{
    Frame1_ = new QGroupBox(QStringLiteral(" Add Bookmark [+] "), this);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setGeometry(TwipsRect(120, 120, 9015, 735));

    Label1_ = new QLabel(QStringLiteral("Comment for this bookmark:"), Frame1_);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(TwipsRect(120, 360, 2415, 255));
    QFont bold = Label1_->font();
    bold.setBold(true);
    Label1_->setFont(bold);

    txtComment_ = new QLineEdit(Frame1_);
    txtComment_->setObjectName(QStringLiteral("txtComment"));
    txtComment_->setGeometry(TwipsRect(2520, 240, 4695, 375));
    Label1_->setBuddy(txtComment_);
    // Screen readers would take the label's caption with its colon.
    txtComment_->setAccessibleName(QStringLiteral("Comment for this bookmark"));

    cmdBookmarkAdd_ = new QPushButton(QStringLiteral("&Add Bookmark [+]"), Frame1_);
    cmdBookmarkAdd_->setObjectName(QStringLiteral("cmdBookmarkAdd"));
    cmdBookmarkAdd_->setGeometry(TwipsRect(7320, 240, 1575, 375));
    cmdBookmarkAdd_->setDefault(true);
    // Screen readers speak the names without the captions' decoration ("[+]", "»»").
    cmdBookmarkAdd_->setAccessibleName(QStringLiteral("Add Bookmark"));
    Frame1_->setAccessibleName(QStringLiteral("Add Bookmark"));

    Frame2_ = new QGroupBox(QStringLiteral("Your Bookmarks"), this);
    Frame2_->setObjectName(QStringLiteral("Frame2"));
    Frame2_->setGeometry(TwipsRect(120, 960, 9015, 3015));

    model_ = new BookmarkTableModel(this);
    GridBookmarks_ = new BookmarkTable(model_, Frame2_);
    GridBookmarks_->setObjectName(QStringLiteral("GridBookmarks"));
    GridBookmarks_->setAccessibleName(QStringLiteral("Your Bookmarks"));
    GridBookmarks_->setAccessibleDescription(QStringLiteral(
        "Date, title and comment of each bookmark; a double-click or Go to Bookmark (Alt+G) opens the chosen one"));
    GridBookmarks_->setGeometry(TwipsRect(120, 720, 8775, 2175));

    // The two buttons belong to the window and lie over the frame's upper band, so they come after it.
    cmdGo2Bookmark_ = new QPushButton(QStringLiteral("&Go to Bookmark\u00BB\u00BB"), this);
    cmdGo2Bookmark_->setObjectName(QStringLiteral("cmdGo2Bookmark"));
    cmdGo2Bookmark_->setGeometry(TwipsRect(240, 1200, 1695, 375));
    cmdGo2Bookmark_->setAccessibleName(QStringLiteral("Go to Bookmark"));

    cmdDelBookmark_ = new QPushButton(QStringLiteral("&Delete Bookmark [--]"), this);
    cmdDelBookmark_->setObjectName(QStringLiteral("cmdDelBookmark"));
    cmdDelBookmark_->setGeometry(TwipsRect(7320, 1200, 1695, 375));
    cmdDelBookmark_->setAccessibleName(QStringLiteral("Delete Bookmark"));

    setTabOrder(txtComment_, cmdBookmarkAdd_);
    setTabOrder(cmdBookmarkAdd_, GridBookmarks_);
    setTabOrder(GridBookmarks_, cmdDelBookmark_);
    setTabOrder(cmdDelBookmark_, cmdGo2Bookmark_);
    txtComment_->setFocus();

    connect(cmdBookmarkAdd_, &QPushButton::clicked, this, &frmBookMarks::cmdBookmarkAdd_Click);
    connect(cmdGo2Bookmark_, &QPushButton::clicked, this, &frmBookMarks::cmdGo2Bookmark_Click);
    connect(cmdDelBookmark_, &QPushButton::clicked, this, &frmBookMarks::cmdDelBookmark_Click);
    connect(GridBookmarks_, &BookmarkTable::DblClick, this, &frmBookMarks::GridBookmarks_DblClick);
}

void frmBookMarks::Form_Load()
{
    const StoreLoadReport report = LoadBookmarks();
    // Told once per damaged file: the copy kept when it was told says so, until a save replaces the store.
    bool told = false;
    SkipOnFailure([&] { told = DamagedStoreKept(reader_.Config().Bookmarks()); });
    // A store that cannot be read at all is told at every opening: nothing can be saved while it stays so.
    if (!report.unreadable.empty() ||
        ((report.damaged || report.beyondLimit > 0 || report.withoutLocation > 0) && !told)) {
        // Told once the window is active, so that the message stands above it and the focus comes back here.
        untold_ = report;
    }
}

void frmBookMarks::changeEvent(QEvent* event)
{
    OwnedDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && untold_) {
        const StoreLoadReport report = *untold_;
        untold_.reset();
        QMetaObject::invokeMethod(
            this, [this, report] { TellDamagedStore(report); }, Qt::QueuedConnection);
    }
}

void frmBookMarks::TellDamagedStore(const StoreLoadReport& report)
{
    if (!report.unreadable.empty()) {
        ShowStop(this, UnreadableStoreMessage(report.unreadable));
        return;
    }
    std::string keptAs;
    SkipOnFailure([&] { keptAs = KeepDamagedStore(reader_.Config().Bookmarks()); });
    if (const std::optional<std::string> message = DamagedStoreMessage(report, reader_.Config().Bookmarks(), keptAs)) {
        ShowStop(this, *message);
    }
}

bool frmBookMarks::SaveBookmarks(const BookmarkList& bookmarks)
{
    try {
        ::SaveBookmarks(bookmarks, reader_.Config().Bookmarks());
        return true;
    } catch (const std::exception& failure) {
        SkipOnFailure([&] { ReportError(kBookmarkOperation, failure.what()); });
        return false;
    }
}

StoreLoadReport frmBookMarks::LoadBookmarks()
{
    StoreLoadReport report;
    BookmarkList bookmarks;
    SkipOnFailure([&] { report = ::LoadBookmarks(bookmarks, reader_.Config().Bookmarks()); });
    model_->Replace(std::move(bookmarks));
    return report;
}

void frmBookMarks::cmdBookmarkAdd_Click()
{
    if (adding_) {
        return;
    }
    adding_ = true;
    const QPointer<frmBookMarks> alive(this);
    const auto doneAdding = qScopeGuard([&] {
        if (alive) {
            adding_ = false;
        }
    });

    // What the reader shows now: the section of its page and that section's title in the contents.
    PageShown shown;
    SkipOnFailure([&] { shown = reader_.Shown(); });
    if (const std::optional<std::string> refusal = AddRefusal(shown)) {
        ShowStop(this, *refusal);
        return;
    }
    const std::string comment = FromQt(txtComment_->text());
    if (const std::optional<std::string> refusal = CommentRefusal(comment)) {
        ShowStop(this, *refusal);
        return;
    }
    if (BookmarkListFull(Bookmarks())) {
        ShowStop(this, kBookmarkListFullMessage);
        return;
    }

    // The offset and passage come from the page through a nested wait, in which this window or the reader may
    // close.
    std::optional<ViewTop> top;
    SkipOnFailure([&] { top = reader_.TopOfView(); });
    if (!alive) {
        return;
    }
    Bookmark bookmark;
    bookmark.comment = comment;
    SkipOnFailure([&] { bookmark.date = BookmarkDateText(ThePlatform().clock->Now()); });
    bookmark.title = *shown.title;
    bookmark.location = LocationText(*shown.section, top ? std::optional<int>(top->offset) : std::nullopt);
    bookmark.passage = top ? top->passage : std::nullopt;

    SkipOnFailure([&] { model_->Add(bookmark); });
    txtComment_->clear();
    if (!SaveBookmarks(Bookmarks())) {
        // Show what the store really holds, and give the user's words back.
        LoadBookmarks();
        txtComment_->setText(ToQt(comment));
    }
}

void frmBookMarks::cmdGo2Bookmark_Click()
{
    if (opening_) {
        return;
    }
    const int row = GridBookmarks_->SelectionStart();
    std::optional<BookPlace> place;
    if (IsBookmarkRow(Bookmarks(), row)) { // the blank row opens nothing
        SkipOnFailure([&] { place = BookmarkPlace(Bookmarks()[static_cast<std::size_t>(row)]); });
    }
    if (!place) {
        ShowStop(this, kChooseValidBookmarkMessage);
        return;
    }
    opening_ = true;
    const QPointer<frmBookMarks> alive(this);
    SkipOnFailure([] { ThePlatform().yielder->Yield(); });
    if (!alive) {
        return;
    }
    opening_ = false;
    SkipOnFailure([&] { reader_.ShowPlace(*place); });
    close();
}

void frmBookMarks::GridBookmarks_DblClick()
{
    cmdGo2Bookmark_Click();
}

void frmBookMarks::cmdDelBookmark_Click()
{
    const int row = GridBookmarks_->SelectionEnd();
    if (!IsBookmarkRow(Bookmarks(), row)) {
        return;
    }
    BookmarkList remaining = Bookmarks();
    const Bookmark gone = remaining[static_cast<std::size_t>(row)];
    remaining.erase(remaining.begin() + row);
    if (SaveBookmarks(remaining)) {
        deleted_.push_back({row, gone});
    }
    LoadBookmarks();
    // The selection stays where the deleted row was, on the row that took its place: a second Delete never
    // lands on a bookmark far from the one the user was looking at.
    GridBookmarks_->SelectRow(row);
}

void frmBookMarks::UndoDelete()
{
    if (deleted_.empty()) {
        return;
    }
    const Deleted last = deleted_.back();
    BookmarkList restored = Bookmarks();
    if (BookmarkListFull(restored)) {
        ShowStop(this, kBookmarkListFullMessage);
        return;
    }
    const int row = RestoreBookmarkRow(restored, last.row, last.bookmark);
    if (SaveBookmarks(restored)) {
        deleted_.pop_back();
    }
    LoadBookmarks();
    GridBookmarks_->SelectRow(row);
}

void frmBookMarks::keyPressEvent(QKeyEvent* event)
{
    // Enter in the list opens the chosen bookmark, as Go to; elsewhere it is the default button's (Add).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && GridBookmarks_->hasFocus()) {
        event->accept();
        cmdGo2Bookmark_Click();
        return;
    }
    // Undo of a delete, while the list or a button has the focus: the comment box keeps Ctrl+Z for its text.
    if (event->matches(QKeySequence::Undo) && focusWidget() != txtComment_) {
        event->accept();
        UndoDelete();
        return;
    }
    OwnedDialog::keyPressEvent(event);
}
