#pragma once
#include <QUrl>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/document_view.h"
#include "core/theme.h"

// The reader's view as a widget: the real one holds the web engine, tests put a recording fake in its place.
class DocumentViewHost : public QWidget, public DocumentView {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The page's zoom, 1.0 at 100 %; it holds for every page shown after it too.
    virtual void SetZoomFactor(double factor) = 0;
    virtual double ZoomFactor() const = 0;
    // Opens the find bar under the page, with its text chosen for typing over.
    virtual void OpenFindBar() = 0;
    // One step through the pages shown in this session, each at the passage it had.
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    // Loads the page shown once more (after its render process ended).
    virtual void Reload() = 0;
    // Whether the page shown is the first one of this session's history (the page shown at start).
    virtual bool AtFirstEntry() const = 0;
    // TopOfView without waiting: done gets the answer when the page gives it (never after the view is gone).
    virtual void ReadTopOfView(std::function<void(std::optional<ViewTop>)> done) = 0;
    // The word a hit followed from the results page shows marked: for each of its characters, the characters
    // (UTF-8) that the search took for it. Empty: nothing is marked.
    virtual void SetHitMark(const std::vector<std::string>& characters) = 0;
    // The colours of the pages: set before the next page paints, and on the page shown now. resolved is never
    // Theme::System.
    virtual void SetTheme(Theme resolved) = 0;

Q_SIGNALS:
    // The address of the shown page changed: a navigation asked of the view, or one of the page's own (a
    // link followed, a step back or forward in its history).
    void shownUrlChanged(const QUrl& url);
    // The page shown changed and is ready to be read: a load finished, or the book page showed another of its
    // sections without loading. Everything that reads the page shown listens here, not to the engine's loads.
    void pageShown(const QUrl& url);
    // The find bar under the page asked to find text (typed: the text changed; else a step on or back), so that
    // a view shown over the page finds in its own text too.
    void findAsked(const QString& text, bool backward, bool typed);
    // The user asked for one zoom step in the page itself (Ctrl+wheel): +1 larger, -1 smaller.
    void zoomStepAsked(int direction);
    // The page's render process ended before its time, and the view is blank; notice says so, in words.
    void pageProcessEnded(const QString& notice);
};
