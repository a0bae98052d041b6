#include "reader/app/load_reader.h"

#include "reader/ui/frm_main.h"
#include "screens/frm_about.h"

#if __has_include("search/ui/frm_search.h")
#include "search/ui/frm_search.h"
#define VIVODE_HAS_SEARCH 1
#endif
#if __has_include("bookmarks/ui/frm_book_marks.h")
#include "bookmarks/ui/frm_book_marks.h"
#define VIVODE_HAS_BOOKMARKS 1
#endif

QWidget* LoadReaderWindow()
{
    ReaderWindowFactories windows;
#ifdef VIVODE_HAS_SEARCH
    windows.search = [](frmMain& owner) -> QWidget* { return new frmSearch(&owner); };
#endif
#ifdef VIVODE_HAS_BOOKMARKS
    windows.bookmarks = [](frmMain& owner) -> QWidget* { return new frmBookMarks(&owner); };
#endif
    windows.about = [](frmMain& owner) -> QWidget* { return new frmAbout(&owner); };
    return new frmMain(nullptr, {}, std::move(windows));
}
