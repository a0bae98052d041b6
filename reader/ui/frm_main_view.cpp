// The reader window's view commands: zoom, and the place read kept for the next start.
#include <QAction>
#include <QApplication>
#include <QFileInfo>

#include "core/skip_on_failure.h"
#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "core/ui/reader_look.h"
#include "core/ui/screen_reader.h"
#include "reader/commands.h"
#include "reader/navigation_policy.h"
#include "reader/shown_page.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_scheme.h"
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/section_text_view.h"

void frmMain::restoreReading()
{
    // The colours first: the first page must not paint in any other.
    SkipOnFailure([&] { showTheme(settings_.Theme()); });
    // A missing or damaged settings file reads as no values: the defaults.
    zoomPercent_ = settings_.Zoom();
    ie_->SetZoomFactor(zoomPercent_ / 100.0);
    StatusBar1_->SetNotice(ReaderStatusBar::Notice::Zoom, ToQt(ZoomNoticeText(zoomPercent_)));
    txtSection_->SetZoomPercent(zoomPercent_);
    // The view chosen and kept; never chosen, the text view while a screen reader ran at start.
    SkipOnFailure(
        [&] { ChooseReadingView(StartingReadingView(settings_.ReadingView(), ScreenReaderAtStart()), false); });
}

void frmMain::ChooseReadingView(ReadingView view, bool kept)
{
    if (kept) {
        settings_.SetReadingView(view);
    }
    if (auto* action = findChild<QAction*>(QStringLiteral("mTextView"))) {
        action->setChecked(view == ReadingView::Text);
    }
    if (view == readingView_) {
        return;
    }
    const bool hadFocus = ie_->isAncestorOf(QApplication::focusWidget()) || ie_->hasFocus();
    if (view == ReadingView::Page) {
        // The page shows the passage the text showed.
        const std::optional<Passage> passage = textShown() ? txtSection_->PassageAtTop() : std::nullopt;
        readingView_ = view;
        txtSection_->hide();
        textPlace_.reset();
        if (passage && shown_.kind == AddressedPage::Kind::Book && shown_.place) {
            showPlace(BookPlace{shown_.place->section, std::nullopt, passage});
        }
    } else {
        // The text shows the passage the page shows.
        std::optional<ViewTop> pageTop;
        SkipOnFailure([&] { pageTop = ie_->TopOfView(); });
        readingView_ = view;
        followInText();
        if (textShown() && pageTop && pageTop->passage && pageTop->offset > 0) {
            txtSection_->ShowPassage(*pageTop->passage);
        }
    }
    if (hadFocus) {
        focusReading();
    }
}

void frmMain::accessibilityActiveChanged(bool active)
{
    if (active && !settings_.ReadingView()) {
        SkipOnFailure([&] { ChooseReadingView(ReadingView::Text, false); });
    }
}

void frmMain::followInText()
{
    const bool book = shown_.kind == AddressedPage::Kind::Book && shown_.place;
    if (readingView_ != ReadingView::Text || !book) {
        // The results page and other pages stay in the page view.
        txtSection_->hide();
        textPlace_.reset();
        return;
    }
    if (textPlace_ != shown_.place) {
        textPlace_ = shown_.place;
        txtSection_->ShowSection(Config().URLPure(), shown_.place->section, shown_.place->passage);
    }
    placeTextView();
    txtSection_->show();
    txtSection_->raise();
}

void frmMain::followPageTop()
{
    if (!textShown()) {
        return;
    }
    const int section = *txtSection_->Section();
    ie_->ReadTopOfView([this, section](std::optional<ViewTop> top) {
        // A page at its top says nothing the text view does not show already.
        if (top && top->passage && top->offset > 0 && textShown() && txtSection_->Section() == section &&
            shown_.place && shown_.place->section == section && !shown_.place->passage) {
            txtSection_->ShowPassage(*top->passage);
        }
    });
}

void frmMain::txtSection_LinkChosen(const QUrl& url)
{
    if (!textShown()) {
        return;
    }
    const int section = *txtSection_->Section();
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        // "#c3p4": a paragraph of the section shown.
        showPlace(BookPlace{section, std::nullopt, Passage{FromQt(url.fragment(QUrl::FullyDecoded)), 0}});
        return;
    }
    const AddressedPage page =
        PageOfAddress(Config(), FromQt(QFileInfo(url.path()).fileName()), FromQt(url.query(QUrl::FullyDecoded)),
                      FromQt(url.fragment(QUrl::FullyDecoded)));
    if (page.kind == AddressedPage::Kind::Book && page.place &&
        (url.scheme().isEmpty() || !LocalPathOf(url).isEmpty())) {
        showPlace(*page.place);
    } else if (DecideNavigation(FromQt(url.scheme()), true) == NavigationDecision::OpenInBrowser) {
        // The same rule as a link clicked in the page: the user's own browser or mail program.
        ie_->Navigate(FromQt(url.toString()), "_blank");
    }
}

bool frmMain::textShown() const
{
    return readingView_ == ReadingView::Text && txtSection_->isVisibleTo(ie_) && txtSection_->Section().has_value();
}

void frmMain::focusReading()
{
    if (textShown()) {
        txtSection_->setFocus(Qt::OtherFocusReason);
    } else {
        ie_->setFocus(Qt::OtherFocusReason);
    }
}

void frmMain::ChooseTheme(Theme chosen)
{
    settings_.SetTheme(chosen);
    showTheme(chosen);
}

void frmMain::showTheme(Theme chosen)
{
    const Theme resolved = ApplyTheme(chosen);
    ie_->SetTheme(resolved);
    txtSection_->SetColours(resolved);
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
    txtSection_->SetZoomPercent(percent);
    settings_.SetZoom(percent);
    StatusBar1_->SetNotice(ReaderStatusBar::Notice::Zoom, ToQt(ZoomNoticeText(percent)));
}

void frmMain::ContinueReading()
{
    if (const std::optional<BookPlace> place = settings_.ReadingPlace()) {
        showPlace(*place);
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
    if (textShown()) {
        // The text's own passage, without asking the page (that waits for it).
        const std::optional<Passage> passage = txtSection_->PassageAtTop();
        const BookPlace place{asked.place->section, 0, passage};
        if (lastRead_ != place) {
            lastRead_ = place;
            if (WorthKeeping(place, startPage_)) {
                SkipOnFailure([&] { keepPlace(place); });
            }
        }
        return;
    }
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
