// The reader window's view commands: zoom, and the place read kept for the next start.
#include <QSettings>

#include "core/skip_on_failure.h"
#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "reader/reading_comforts.h"
#include "reader/ui/frm_main.h"

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");
const QString kPlaceKey = QStringLiteral("reading/place");
const QString kGeometryKey = QStringLiteral("reader/geometry");

std::optional<ReadingPlace> KeptPlace(const QSettings& settings)
{
    return PlaceFromStored(FromQt(settings.value(kPlaceKey).toString()));
}

// The start page at its top is where every start opens anyway: it keeps the place read before.
void KeepPlace(QSettings& settings, const ReadingPlace& place)
{
    if (place.section != 0 || place.scrollTop != 0) {
        settings.setValue(kPlaceKey, ToQt(StoredPlace(place)));
    }
}

} // namespace

void frmMain::restoreReading()
{
    // A missing or damaged settings file reads as no values: the defaults.
    zoomPercent_ = ZoomFromStored(FromQt(QSettings().value(kZoomKey).toString()));
    ie_->SetZoomFactor(zoomPercent_ / 100.0);
}

void frmMain::Zoom(int percent)
{
    zoomPercent_ = percent;
    ie_->SetZoomFactor(percent / 100.0);
    QSettings().setValue(kZoomKey, percent);
}

void frmMain::ContinueReading()
{
    const std::optional<ReadingPlace> place = KeptPlace(QSettings());
    if (place) {
        NavigateTo(Config().URLParam() + std::to_string(place->section) +
                   "&bookmark=" + std::to_string(place->scrollTop));
    }
}

void frmMain::noteSectionRead()
{
    const PageShown shown = Shown();
    if (shown.kind != PageShown::Kind::Book || !shown.section || *shown.section < 0) {
        return;
    }
    lastRead_ = ReadingPlace{*shown.section, 0};
    // Kept at once, at the section's top: a program that is killed or loses its display never reaches
    // RememberReading, and Continue Reading should still open the section read last. The offset follows on exit;
    // a place kept in the same section (Continue Reading itself) keeps its offset.
    SkipOnFailure([&] {
        QSettings settings;
        const std::optional<ReadingPlace> kept = KeptPlace(settings);
        if (!kept || kept->section != lastRead_->section) {
            KeepPlace(settings, *lastRead_);
        }
    });
}

void frmMain::RememberReading()
{
    QSettings settings;
    if (isVisible()) {
        settings.setValue(kGeometryKey, saveGeometry());
    }
    // The section shown now at its offset; with a results page shown, the section read before it.
    std::optional<ReadingPlace> place = lastRead_;
    const PageShown shown = Shown();
    if (place && shown.kind == PageShown::Kind::Book && shown.section == place->section) {
        place->scrollTop = std::max(0, ScrollTop().value_or(0));
    }
    if (place) {
        KeepPlace(settings, *place);
    }
}
