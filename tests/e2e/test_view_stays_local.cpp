/*
 * Checks that the document view keeps to local content. It first tests the navigation rule on its
 * own, row by row. Then real views load pages written into the fake platform's data folder and are
 * driven both by page scripts and by simulated mouse clicks. A local TCP server counts any
 * connection the engine makes, and BrowserStandIn, registered as the desktop URL handler, records
 * what would go to the user's browser. Each handler registration is undone on exit by a scope
 * guard, so later tests get the desktop's own handling back.
 */
#include <QDesktopServices>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <csignal>

#include "reader/navigation_policy.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"

// Receives the addresses that the view hands to the user's browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    // Every URL handed over, in order; tests compare its size before and after a step to tell
    // whether that step sent a navigation to the browser.
    QList<QUrl> opened;
public Q_SLOTS:
    // The slot name must match the "open" string given to QDesktopServices::setUrlHandler, which
    // calls it by name with the URL.
    void open(const QUrl& url) { opened << url; }
};

// Each slot builds its own FakePlatform and view, so no page, history or file carries from one
// test into the next.
class TestViewStaysLocal : public QObject {
    Q_OBJECT
private:
    // Loads a local page of ours into a fresh view and waits for it.
    bool load(WebDocumentView& view, const std::string& path)
    {
        // The spy exists before Navigate so a loadFinished emitted during or right after the call
        // is still caught; a failed load also ends the wait with true, since only the signal's
        // arrival is checked.
        QSignalSpy loaded(view.engine(), &QWebEngineView::loadFinished);
        view.Navigate(path);
        return loaded.wait(15000);
    }

private Q_SLOTS:
    // Each row pairs a scheme and whether the user clicked with the expected decision: FILE shows
    // that scheme case is ignored, clicked https goes to the browser, while unclicked http and
    // even clicked ftp are refused.
    void decisions_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("clicked");
        QTest::addColumn<int>("decision");
        QTest::newRow("file") << QStringLiteral("file") << false << int(NavigationDecision::Allow);
        QTest::newRow("FILE") << QStringLiteral("FILE") << true << int(NavigationDecision::Allow);
        QTest::newRow("data") << QStringLiteral("data") << false << int(NavigationDecision::Allow);
        QTest::newRow("the reader's pages") << QStringLiteral("vivode") << false << int(NavigationDecision::Allow);
        QTest::newRow("https clicked") << QStringLiteral("https") << true << int(NavigationDecision::OpenInBrowser);
        QTest::newRow("http redirect") << QStringLiteral("http") << false << int(NavigationDecision::Refuse);
        QTest::newRow("ftp clicked") << QStringLiteral("ftp") << true << int(NavigationDecision::Refuse);
        QTest::newRow("javascript") << QStringLiteral("javascript") << true << int(NavigationDecision::Refuse);
    }

    void decisions()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, clicked);
        QFETCH(int, decision);
        // The enum travels through the data table as int, so both sides are compared as ints.
        QCOMPARE(int(DecideNavigation(scheme.toStdString(), clicked)), decision);
    }

    // Every remote reference of a page (stylesheet, script, image, link, frame) and a timed script
    // redirect point at a local server that no request may reach.
    void remoteContentIsNeverFetched()
    {
        FakePlatform platform;
        QTcpServer server;
        // Any free port on the loopback address; serverPort is read only after listen has
        // succeeded.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            ++connections;
            // Deleting the accepted socket closes it at once; only the count matters.
            delete server.nextPendingConnection();
        });
        const QString remote = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
        BrowserStandIn browser;
        // http addresses passed to QDesktopServices now land in browser.opened instead of a real
        // browser.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
        const auto unsetHandler = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });

        const std::string page = platform.dataFolder() + "remote.htm";
        WriteBytes(page, QStringLiteral("<!DOCTYPE html><html><head><link rel=stylesheet href='%1/s.css'>"
                                        "<script src='%1/x.js'></script></head><body>"
                                        "<img src='%1/pic.png'><a id=out href='%1/page'>out</a>"
                                        "<iframe src='%1/frame'></iframe></body></html>")
                             .arg(remote)
                             .toStdString());
        // The 10 ms timeout makes the redirect a script navigation after the page has loaded.
        const std::string redirect = platform.dataFolder() + "redirect.htm";
        WriteBytes(redirect, QStringLiteral("<!DOCTYPE html><html><body><script>"
                                            "setTimeout(function(){location.href='%1/redirect';},10);"
                                            "</script></body></html>")
                                 .arg(remote)
                                 .toStdString());

        WebDocumentView view;
        // A shown, sized view gives the link a real box on screen for the mouse click below.
        view.resize(800, 600);
        view.show();
        QVERIFY(load(view, page));
        // Kept to show, after each step, that the view still displays the same page.
        const QUrl shown = view.engine()->url();

        // A script following the link by itself is refused.
        EvaluateInPage(view.engine(), QStringLiteral("document.getElementById('out').click(); 1"));
        // A scripted click is not user input, so it is neither followed nor handed on; 300 ms
        // gives any navigation time to start.
        QTest::qWait(300);
        QCOMPARE(browser.opened.size(), 0);

        // The user follows the link: it opens in the browser, the view keeps its page.
        const QVariantList box =
            EvaluateInPage(view.engine(),
                           QStringLiteral("(function(){var r=document.getElementById('out').getBoundingClientRect();"
                                          "return [r.left + r.width / 2, r.top + r.height / 2];})()"))
                .toList();
        QCOMPARE(box.size(), 2);
        // Mouse events go to the engine's render widget, its focus proxy, not to the view itself.
        QWidget* surface = view.engine()->focusProxy();
        QVERIFY(surface);
        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
        QTRY_COMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.front().toString(), remote + QStringLiteral("/page"));
        QTest::qWait(300);
        // Checked after a wait so a late navigation in the view would show here.
        QCOMPARE(view.engine()->url(), shown);

        // A script's redirect to the web is refused.
        QVERIFY(load(view, redirect));
        QTest::qWait(500);
        // After 500 ms the view still shows redirect.htm and the browser count is unchanged, so
        // the redirect was dropped, not forwarded.
        QCOMPARE(view.engine()->url().fileName(), QStringLiteral("redirect.htm"));
        QCOMPARE(browser.opened.size(), 1);

        // Zero connections means no resource, frame, link or redirect above reached the network.
        QCOMPARE(connections, 0);
    }

    // A link that asks for a new window: to the web it goes to the browser and the page shown stays as it was
    // (not blank, its history whole); a local one opens in the view.
    void newWindowLinkLeavesThePageShown()
    {
        FakePlatform platform;
        BrowserStandIn browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        const auto unsetHandler = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        const std::string first = platform.dataFolder() + "first.htm";
        const std::string page = platform.dataFolder() + "links.htm";
        WriteBytes(first, "<!DOCTYPE html><html><body><p>first page</p></body></html>");
        WriteBytes(page, "<!DOCTYPE html><html><body><p id=text>the page shown</p>"
                         "<p><a id=web target=_blank href='https://www.example.org/x'>web</a></p>"
                         "<p><a id=local target=_blank href='first.htm'>local</a></p></body></html>");
        WebDocumentView view;
        view.resize(800, 600);
        view.show();
        // Loading first.htm before links.htm gives the history an entry behind the page shown,
        // which AtFirstEntry checks later.
        QVERIFY(load(view, first));
        QVERIFY(load(view, page));
        const QUrl shown = view.engine()->url();
        const auto clickOn = [&](const char* id) {
            const QVariantList box =
                EvaluateInPage(view.engine(), QStringLiteral("(function(){var r=document.getElementById('%1')"
                                                             ".getBoundingClientRect();return [r.left + r.width / 2,"
                                                             " r.top + r.height / 2];})()")
                                                  .arg(QString::fromLatin1(id)))
                    .toList();
            // QCOMPARE inside a lambda only returns from the lambda, so a bad box stops the click
            // but not the test.
            QCOMPARE(box.size(), 2);
            QTest::mouseClick(view.engine()->focusProxy(), Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
        };

        clickOn("web");
        QTRY_COMPARE(browser.opened.size(), 1);
        QCOMPARE(browser.opened.front().toString(), QStringLiteral("https://www.example.org/x"));
        // The wait lets a blank new window or navigation appear before the URL and text are
        // checked.
        QTest::qWait(500);
        QCOMPARE(view.engine()->url(), shown);
        QCOMPARE(
            EvaluateInPage(view.engine(), QStringLiteral("document.getElementById('text').textContent")).toString(),
            QStringLiteral("the page shown"));
        QVERIFY(!view.AtFirstEntry()); // Back still leads to the first page

        clickOn("local");
        // A local target=_blank link replaces the page in the same view rather than opening a
        // window.
        QTRY_COMPARE(view.engine()->url().fileName(), QStringLiteral("first.htm"));
        // The browser count stays at one: the local link was not handed to the browser.
        QCOMPARE(browser.opened.size(), 1);
    }

    // A render process that dies (a page too large for the engine, or killed) is told, and the page comes back.
    void renderProcessThatDiesIsTold()
    {
        FakePlatform platform;
        const std::string page = platform.dataFolder() + "page.htm";
        WriteBytes(page, "<!DOCTYPE html><html><body><p id=text>the page</p></body></html>");
        WebDocumentView view;
        view.resize(800, 600);
        view.show();
        QVERIFY(load(view, page));
        // The spy is made before the kill so the signal cannot be missed.
        QSignalSpy ended(&view, &DocumentViewHost::pageProcessEnded);
        const qint64 pid = view.engine()->page()->renderProcessPid();
        QVERIFY(pid > 0);
        // SIGKILL on the engine's render process, by POSIX kill; zero means the signal was
        // delivered.
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        QVERIFY(ended.wait(15000));
        // The signal's first argument, the reported reason, must name the kill.
        QVERIFY2(ended.front().front().toString().contains(QStringLiteral("killed")),
                 qPrintable(ended.front().front().toString()));
        QSignalSpy loaded(view.engine(), &QWebEngineView::loadFinished);
        // Reloading after the death must load the page again and show its text.
        view.Reload();
        QVERIFY(loaded.wait(15000));
        QCOMPARE(
            EvaluateInPage(view.engine(), QStringLiteral("document.getElementById('text').textContent")).toString(),
            QStringLiteral("the page"));
    }
};

VIVODE_E2E_MAIN(TestViewStaysLocal)
#include "test_view_stays_local.moc"
