/*
 * Builds the hidden reader window with factories that make its search, bookmark and about windows,
 * each with the reader window as owner.
 */
#include "reader/app/load_reader.h"

#include "bookmarks/ui/frm_book_marks.h"
#include "reader/ui/frm_main.h"
#include "screens/frm_about.h"
#include "search/ui/frm_search.h"

QWidget* LoadReaderWindow()
{
    ReaderWindowFactories windows;
    windows.search = [](frmMain& owner) -> QWidget* { return new frmSearch(&owner); };
    windows.bookmarks = [](frmMain& owner) -> QWidget* { return new frmBookMarks(&owner); };
    windows.about = [](frmMain& owner) -> QWidget* { return new frmAbout(&owner); };
    return new frmMain(nullptr, {}, std::move(windows));
}
