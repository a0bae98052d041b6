// results_paint_bench [--runs N] PAGE...
// Loads each results page in a web view, N rounds with the pages taken in turn, and prints every run and, for
// every page, the medians of: the first hit painted (the frame that first shows the first HiLite span to arrive,
// watched by a script put into the page before its own), the engine's first contentful paint, the page's load event
// (all three in ms from the start of the navigation) and the time from the load request to loadFinished. A PAGE written
// "vivode:PATH" is read as the reader reads its results page, through its page scheme (in pieces); a plain PATH is read
// as a file. Needs a display: run it under xvfb-run.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "core/configuration.h"
#include "core/ui/qt_platform.h"
#include "reader/ui/page_scheme.h"

namespace {

// Watches the document from its creation. The line of the first HiLite span to arrive is marked for the
// engine's element timing, which reports when the frame that first shows it was presented (firstHitPainted).
// The start of the second animation frame after its arrival, the first one to begin after the frame that
// shows it, is kept as well (nextFrame): a bound from above that needs no element timing.
constexpr char kProbeScript[] = R"js(
(function () {
  'use strict';
  var probe = window.paintProbe = { hitInDocument: -1, firstHitPainted: -1, nextFrame: -1 };
  new PerformanceObserver(function (entries) {
    entries.getEntries().forEach(function (entry) {
      if (entry.identifier === 'paint-probe-first-hit' && probe.firstHitPainted < 0) {
        probe.firstHitPainted = entry.renderTime || entry.loadTime;
      }
    });
  }).observe({ type: 'element', buffered: true });
  function firstHitIn(node) {
    if (node.nodeType !== 1) {
      return null;
    }
    return node.classList.contains('HiLite') ? node : node.querySelector('.HiLite');
  }
  var observer = new MutationObserver(function (records) {
    for (var r = 0; r < records.length; ++r) {
      for (var n = 0; n < records[r].addedNodes.length; ++n) {
        var hit = firstHitIn(records[r].addedNodes[n]);
        if (hit !== null) {
          observer.disconnect();
          probe.hitInDocument = performance.now();
          // Text is timed with the block that holds it: the hit line.
          hit.parentElement.setAttribute('elementtiming', 'paint-probe-first-hit');
          requestAnimationFrame(function () {
            requestAnimationFrame(function () { probe.nextFrame = performance.now(); });
          });
          return;
        }
      }
    }
  });
  observer.observe(document, { childList: true, subtree: true });
})();
)js";

// What the page knows once it has loaded and painted; -1 for what has not happened (yet).
constexpr char kReadout[] = R"js(
(function () {
  var probe = window.paintProbe || { hitInDocument: -1, firstHitPainted: -1, nextFrame: -1 };
  var fcp = performance.getEntriesByName('first-contentful-paint')[0];
  var navigation = performance.getEntriesByType('navigation')[0];
  return JSON.stringify({
    hits: document.getElementsByClassName('HiLite').length,
    hitInDocument: probe.hitInDocument,
    nextFrame: probe.nextFrame,
    firstHit: probe.firstHitPainted,
    fcp: fcp ? fcp.startTime : -1,
    load: navigation && navigation.loadEventStart > 0 ? navigation.loadEventStart : -1
  });
})()
)js";

constexpr int kPageTimeoutMs = 60000;

struct Sample {
    double hitInDocument = -1;
    double firstHit = -1;
    double nextFrame = -1;
    double fcp = -1;
    double load = -1;
    double loadFinished = -1;
};

// Runs the event loop until `done` holds or the time is up; false when the time ran out.
template <typename Done> bool WaitUntil(Done done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > timeoutMs) {
            return false;
        }
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// A results page to load: as a file, or as the reader's results page (a copy named Search.htm in a folder of
// its own, read through the page scheme).
struct Page {
    QString label;
    QString path;
    std::optional<Configuration> served; // through the page scheme
};

class PaintProbe {
public:
    // Every probe has a profile of its own, as every reader window has.
    explicit PaintProbe(const Page& page)
    {
        if (page.served) {
            InstallPageScheme(&profile_, *page.served);
        }
        view_.setPage(new QWebEnginePage(&profile_, &view_));
        QWebEngineScript probe;
        probe.setName(QStringLiteral("paintProbe"));
        probe.setSourceCode(QString::fromLatin1(kProbeScript));
        probe.setInjectionPoint(QWebEngineScript::DocumentCreation);
        probe.setWorldId(QWebEngineScript::MainWorld);
        probe.setRunsOnSubFrames(false);
        view_.page()->scripts().insert(probe);
        QObject::connect(&view_, &QWebEngineView::loadFinished, &view_, [this](bool ok) {
            finished_ = true;
            loadedOk_ = ok;
        });
        view_.resize(1024, 768);
        view_.show();
    }

    // Loads the page in a view that has shown nothing but a blank page, and waits until it has loaded and
    // painted what it will.
    std::optional<Sample> Measure(const Page& shown)
    {
        const QUrl page = PageUrl(&profile_, shown.path.toStdString());
        if (!Load(QUrl(QStringLiteral("about:blank")))) {
            return std::nullopt;
        }
        Sample sample;
        if (!Load(page)) {
            return std::nullopt;
        }
        sample.loadFinished = static_cast<double>(sinceLoad_.nsecsElapsed()) / 1e6;
        QJsonObject values;
        const bool settled = WaitUntil(
            [&] {
                values = QJsonDocument::fromJson(Evaluate(QString::fromLatin1(kReadout)).toUtf8()).object();
                const bool hitSettled = values.value(QStringLiteral("hits")).toInt() == 0 ||
                                        (values.value(QStringLiteral("firstHit")).toDouble() >= 0 &&
                                         values.value(QStringLiteral("nextFrame")).toDouble() >= 0);
                return hitSettled && values.value(QStringLiteral("fcp")).toDouble() >= 0 &&
                       values.value(QStringLiteral("load")).toDouble() >= 0;
            },
            kPageTimeoutMs);
        sample.hitInDocument = values.value(QStringLiteral("hitInDocument")).toDouble(-1);
        sample.nextFrame = values.value(QStringLiteral("nextFrame")).toDouble(-1);
        sample.firstHit = values.value(QStringLiteral("firstHit")).toDouble(-1);
        sample.fcp = values.value(QStringLiteral("fcp")).toDouble(-1);
        sample.load = values.value(QStringLiteral("load")).toDouble(-1);
        if (!settled) {
            std::fprintf(stderr, "%s: the page never reported all its times\n", qPrintable(page.toString()));
        }
        return sample;
    }

private:
    bool Load(const QUrl& page)
    {
        finished_ = false;
        sinceLoad_.start();
        view_.load(page);
        return WaitUntil([&] { return finished_; }, kPageTimeoutMs) && loadedOk_;
    }

    QString Evaluate(const QString& script)
    {
        // The answer may come after the wait gave up: it is kept where the late callback can still write.
        struct Answer {
            QString value;
            bool arrived = false;
        };
        auto answer = std::make_shared<Answer>();
        view_.page()->runJavaScript(script, [answer](const QVariant& result) {
            answer->value = result.toString();
            answer->arrived = true;
        });
        WaitUntil([&] { return answer->arrived; }, 5000);
        return answer->value;
    }

    QWebEngineProfile profile_; // before the view: it outlives the view's page
    QWebEngineView view_;
    QElapsedTimer sinceLoad_;
    bool finished_ = false;
    bool loadedOk_ = false;
};

double Median(std::vector<double> values)
{
    std::erase_if(values, [](double value) { return value < 0; });
    if (values.empty()) {
        return -1;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintTime(double ms)
{
    if (ms < 0) {
        std::printf(" | –");
    } else {
        std::printf(" | %.0f ms", ms);
    }
}

int Usage()
{
    std::fprintf(stderr, "usage: results_paint_bench [--runs N] PAGE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    PrepareQtApplication();
    RegisterPageScheme();
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    int runs = 5;
    if (arguments.size() >= 2 && arguments.front() == QStringLiteral("--runs")) {
        bool ok = false;
        runs = arguments.at(1).toInt(&ok);
        if (!ok || runs < 1) {
            return Usage();
        }
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty()) {
        return Usage();
    }
    QTemporaryDir servedCopies;
    std::vector<Page> pages;
    for (const QString& argument : arguments) {
        const bool throughScheme = argument.startsWith(QStringLiteral("vivode:"));
        const QString path = throughScheme ? argument.mid(7) : argument;
        if (!QFileInfo(path).isFile()) {
            std::fprintf(stderr, "%s: no such file\n", qPrintable(path));
            return 2;
        }
        Page page{argument, QFileInfo(path).absoluteFilePath(), std::nullopt};
        if (throughScheme) {
            const QString folder = servedCopies.filePath(QString::number(pages.size())) + QLatin1Char('/');
            if (!QDir().mkpath(folder) || !QFile::copy(path, folder + QStringLiteral("Search.htm"))) {
                std::fprintf(stderr, "%s: cannot copy it into %s\n", qPrintable(path), qPrintable(folder));
                return 2;
            }
            page.served = Configuration(folder.toStdString(), folder.toStdString(), 1, 0);
            page.path = folder + QStringLiteral("Search.htm");
        }
        pages.push_back(page);
    }

    // A first load that is not counted starts the engine. Every load then gets a view of its own, so that
    // no load pays for the clearing away of the page before it.
    PaintProbe(pages.front()).Measure(pages.front());
    std::vector<std::vector<Sample>> samples(pages.size());
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::optional<Sample> sample = PaintProbe(pages[p]).Measure(pages[p]);
            if (!sample) {
                std::fprintf(stderr, "%s: did not load\n", qPrintable(pages[p].label));
                return 1;
            }
            samples[p].push_back(*sample);
            std::printf("run %d  %s: first hit in the document %.0f ms, painted %.0f ms, next frame %.0f ms, "
                        "FCP %.0f ms, load %.0f ms, loadFinished %.0f ms\n",
                        run, qPrintable(arguments.at(static_cast<qsizetype>(p))), sample->hitInDocument,
                        sample->firstHit, sample->nextFrame, sample->fcp, sample->load, sample->loadFinished);
            std::fflush(stdout);
        }
    }

    std::printf("\n| results page | first hit painted | frame after it | first contentful paint | load event | "
                "loadFinished |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (std::size_t p = 0; p < pages.size(); ++p) {
        auto median = [&](double Sample::*field) {
            std::vector<double> values;
            for (const Sample& sample : samples[p]) {
                values.push_back(sample.*field);
            }
            return Median(values);
        };
        std::printf("| %s", qPrintable(pages[p].label));
        PrintTime(median(&Sample::firstHit));
        PrintTime(median(&Sample::nextFrame));
        PrintTime(median(&Sample::fcp));
        PrintTime(median(&Sample::load));
        PrintTime(median(&Sample::loadFinished));
        std::printf(" |\n");
    }
    std::printf("\nmedians of %d runs, in ms from the start of each navigation\n", runs);
    return 0;
}
