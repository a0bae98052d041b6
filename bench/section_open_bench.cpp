// section_open_bench [--runs N] PAGE...
// Opens sections of each book page, one after another, in the reader's own view (WebDocumentView, the path
// of a click in the contents) and, in the same run and taking turns with it, in a bare QWebEngineView that
// loads the page again with the other section's query. A sample is the time from the request to the second
// animation frame that begins after the section is shown: the first frame to begin after the one that
// presents it. Prints every run, then the median and the slowest of each. Needs a display: run it under
// xvfb-run.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/qt_platform.h"
#include "reader/ui/web_document_view.h"

namespace {

constexpr int kTimeoutMs = 60000;

// Starts counting frames in the page; the page's flag turns true at the start of the second frame.
constexpr char kFrameProbe[] = "window.sectionProbe = false;"
                               "requestAnimationFrame(function () { requestAnimationFrame(function () {"
                               "  window.sectionProbe = true; }); }); true;";

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

QVariant Evaluate(QWebEnginePage* page, const QString& script)
{
    struct Answer {
        QVariant value;
        bool arrived = false;
    };
    auto answer = std::make_shared<Answer>();
    page->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->arrived = true;
    });
    WaitUntil([&] { return answer->arrived; }, 5000);
    return answer->value;
}

// Waits for the page to show the section and present it; false when it never did.
bool WaitForSection(QWebEnginePage* page, int section)
{
    const bool shown = WaitUntil(
        [&] {
            return Evaluate(page,
                            QStringLiteral("window.vivodeReady === true && window.shownSection === %1").arg(section))
                .toBool();
        },
        kTimeoutMs);
    Evaluate(page, QString::fromLatin1(kFrameProbe));
    return shown &&
           WaitUntil([&] { return Evaluate(page, QStringLiteral("window.sectionProbe")).toBool(); }, kTimeoutMs);
}

struct Times {
    std::vector<double> ours;
    std::vector<double> bare;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Times Measure(const QString& path, int runs)
{
    WebDocumentView ours;
    QWebEngineView bare;
    for (QWidget* view : {static_cast<QWidget*>(&ours), static_cast<QWidget*>(&bare)}) {
        view->resize(1000, 700);
        view->show();
    }
    const QUrl page = QUrl::fromLocalFile(path);
    ours.Navigate(path.toStdString() + "?section=0");
    QUrl start = page;
    start.setQuery(QStringLiteral("section=0"));
    bare.setUrl(start);
    if (!WaitForSection(ours.engine()->page(), 0) || !WaitForSection(bare.page(), 0)) {
        std::fprintf(stderr, "%s: the page never showed its first section\n", qPrintable(path));
        return {};
    }
    const int sections =
        Evaluate(ours.engine()->page(), QStringLiteral("document.querySelectorAll('[id=sections]').length")).toInt();
    Times times;
    QElapsedTimer timer;
    for (int run = 0; run < runs && sections > 1; ++run) {
        const int section = 1 + run % (sections - 1);
        timer.start();
        ours.Navigate(path.toStdString() + "?section=" + std::to_string(section));
        const bool oursShown = WaitForSection(ours.engine()->page(), section);
        const double oursMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

        QUrl url = page;
        url.setQuery(QStringLiteral("section=%1").arg(section));
        timer.start();
        bare.setUrl(url);
        const bool bareShown = WaitForSection(bare.page(), section);
        const double bareMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!oursShown || !bareShown) {
            std::fprintf(stderr, "%s: section %d never showed\n", qPrintable(path), section);
            continue;
        }
        std::printf("%s run %d section %d: ours %.1f ms, bare reload %.1f ms\n", qPrintable(QFileInfo(path).fileName()),
                    run + 1, section, oursMs, bareMs);
        times.ours.push_back(oursMs);
        times.bare.push_back(bareMs);
    }
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    PrepareQtApplication();
    QApplication app(argc, argv);
    int runs = 20;
    QStringList pages;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--runs") && i + 1 < arguments.size()) {
            runs = std::max(1, arguments[++i].toInt());
        } else {
            pages.append(QFileInfo(arguments[i]).absoluteFilePath());
        }
    }
    if (pages.isEmpty()) {
        std::fprintf(stderr, "usage: section_open_bench [--runs N] PAGE...\n");
        return 2;
    }
    std::vector<std::pair<QString, Times>> all;
    for (const QString& page : pages) {
        all.emplace_back(page, Measure(page, runs));
    }
    std::printf("\n| page | ours: median | ours: slowest | bare reload: median | bare reload: slowest | ours / bare |\n"
                "|---|---|---|---|---|---|\n");
    for (const auto& [page, times] : all) {
        if (times.ours.empty()) {
            continue;
        }
        const double ours = Median(times.ours);
        const double bare = Median(times.bare);
        std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | %.1f ms | %.2f |\n", qPrintable(QFileInfo(page).fileName()),
                    ours, *std::max_element(times.ours.begin(), times.ours.end()), bare,
                    *std::max_element(times.bare.begin(), times.bare.end()), ours / bare);
    }
    return 0;
}
