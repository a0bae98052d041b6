// The reader window's view commands: zoom, and the place read kept for the next start.
#include <QAction>

#include "core/skip_on_failure.h"
#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "core/ui/reader_look.h"
#include "reader/commands.h"
#include "reader/shown_page.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"

void frmMain::restoreReading()
{
    // The colours first: the first page must not paint in any other.
    SkipOnFailure([&] { showTheme(settings_.Theme()); });
    // A missing or damaged settings file reads as no values: the defaults.
    zoomPercent_ = settings_.Zoom();
    ie_->SetZoomFactor(zoomPercent_ / 100.0);
    StatusBar1_->SetNotice(ReaderStatusBar::Notice::Zoom, ToQt(ZoomNoticeText(zoomPercent_)));
}

void frmMain::ChooseTheme(Theme chosen)
{
    settings_.SetTheme(chosen);
    showTheme(chosen);
}

void frmMain::showTheme(Theme chosen)
{
    ie_->SetTheme(ApplyTheme(chosen));
    for (const MenuItem& item : ThemeMenu().items) {
        if (auto* action = findChild<QAction*>(ToQt(item.name))) {
            action->setChecked(ThemeOfCommand(item.command) == chosen);
        }
    }
}

void frmMain::Zoom(int percent)
{
    zoomPercent_ = percent;
    ie_->SetZoomFactor(percent / 100.0);
    settings_.SetZoom(percent);
    StatusBar1_->SetNotice(ReaderStatusBar::Notice::Zoom, ToQt(ZoomNoticeText(percent)));
}

void frmMain::ContinueReading()
{
    if (const std::optional<BookPlace> place = settings_.ReadingPlace()) {
        ShowPlace(*place);
    }
}

void frmMain::keepPlace(const BookPlace& place)
{
    if (settings_.ReadingPlace() != place) {
        settings_.SetReadingPlace(place);
    }
}

void frmMain::keepPlaceRead()
{
    const std::optional<BookPlace> shown = PlaceReadOf(shown_, contents_);
    if (!shown) {
        return;
    }
    const AddressedPage asked = shown_;
    ie_->ReadTopOfView([this, asked](std::optional<ViewTop> top) {
        // The page may have changed while it answered: the answer counts only for the page it was asked of.
        if (!top || shown_.kind != asked.kind || !shown_.place || shown_.place->section != asked.place->section) {
            return;
        }
        const BookPlace place{asked.place->section, top->offset, top->passage};
        if (lastRead_ == place) {
            return;
        }
        lastRead_ = place;
        if (WorthKeeping(place, startPage_)) {
            SkipOnFailure([&] { keepPlace(place); });
        }
    });
}

void frmMain::RememberReading()
{
    if (isVisible()) {
        settings_.SetReaderGeometry(saveGeometry());
    }
    // The section shown now at its passage; with a results page shown, the section read before it.
    std::optional<BookPlace> place = lastRead_;
    if (place && PlaceReadOf(shown_, contents_) && shown_.place->section == place->section) {
        if (const std::optional<ViewTop> top = TopOfView()) {
            place->offset = top->offset;
            place->passage = top->passage;
        }
    }
    if (place && WorthKeeping(*place, startPage_)) {
        keepPlace(*place);
    }
}
