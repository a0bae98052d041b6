// The reader window's view commands: zoom, and the place read kept for the next start.
#include <QSettings>

#include "core/ui/document_view_host.h"
#include "core/ui/qt_text.h"
#include "reader/reading_comforts.h"
#include "reader/ui/frm_main.h"

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");
const QString kPlaceKey = QStringLiteral("reading/place");
const QString kGeometryKey = QStringLiteral("reader/geometry");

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
    const std::optional<ReadingPlace> place = PlaceFromStored(FromQt(QSettings().value(kPlaceKey).toString()));
    if (place) {
        NavigateTo(Config().URLParam() + std::to_string(place->section) +
                   "&bookmark=" + std::to_string(place->scrollTop));
    }
}

void frmMain::RememberReading()
{
    QSettings settings;
    if (isVisible()) {
        settings.setValue(kGeometryKey, saveGeometry());
    }
    const PageShown shown = Shown();
    if (shown.kind == PageShown::Kind::Book && shown.section && *shown.section >= 0) {
        const std::optional<int> scrollTop = ScrollTop();
        settings.setValue(kPlaceKey, ToQt(StoredPlace({*shown.section, std::max(0, scrollTop.value_or(0))})));
    }
}
