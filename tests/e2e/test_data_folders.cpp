/*
 * Runs the reader end to end from an install folder whose name holds blanks, URL-special
 * characters, non-ASCII letters or markup. It checks that the book, the search results and the
 * bookmark store are all read and written inside that folder. InstallIn builds such a folder in a
 * temporary directory, copies in the shipped data files and points the platform's facts at it for
 * its own lifetime. Each test declares FakePlatform before InstallIn, so InstallIn's destructor
 * runs first and puts back the facts it found. A page that is missing, or a file that cannot be
 * read, must show the reader's own message naming the full path.
 */
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <unistd.h>

#include "bookmarks/ui/bookmark_table.h"
#include "bookmarks/ui/frm_book_marks.h"
#include "core/book_place.h"
#include "core/platform.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_scheme.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"
#include "tests/support/search_probe.h"
#include "version.h"

namespace {

// The program installed in a folder of the given name: its facts point there, with the shipped data files.
class InstallIn {
public:
    // path_ is built from base_.path(), which works only because base_ is declared before path_
    // and so is constructed first.
    explicit InstallIn(const QString& folderName)
        : path_(QDir(base_.path()).filePath(folderName)),
          facts_(path_.toStdString(), kVersionMajor, kVersionMinor, kVersionRevision), saved_(ThePlatform().facts)
    {
        // One mkpath makes the named folder, any folders a "/" in its name implies, and its data
        // folder.
        QDir().mkpath(QDir(path_).filePath(QStringLiteral("data")));
        // Only the book and the search template are copied; the results page, Search.htm, is later
        // expected to appear in this same data folder.
        for (const char* name : {"VivodeRaruvazudu.htm", "Search.tpl"}) {
            WriteBytes(dataFolder() + name, ShippedDataFile(name));
        }
        // ThePlatform keeps a pointer to facts_, so this object must outlive every use of the
        // platform in the test.
        ThePlatform().facts = &facts_;
    }
    ~InstallIn() { ThePlatform().facts = saved_; }
    // A copy would point the platform at one object's facts_ and restore saved_ twice, so copying
    // is refused.
    InstallIn(const InstallIn&) = delete;
    InstallIn& operator=(const InstallIn&) = delete;

    std::string dataFolder() const { return path_.toStdString() + "/data/"; }

private:
    QTemporaryDir base_;
    QString path_;
    FixedApplicationFacts facts_;
    ApplicationFacts* saved_;
};

// Gives the message element's text, or "" while the element is absent, so a polling compare can
// keep asking until the message shows.
QString PageNotShownText(QWebEngineView* engine)
{
    return EvaluateInPage(engine, QStringLiteral("(function(){var p=document.getElementById('pageNotShown');"
                                                 "return p ? p.textContent : '';})()"))
        .toString();
}

} // namespace

// The book, the results and the bookmarks from any data folder, and a message of ours for a page that is
// missing.
class TestDataFolders : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPageLoadsFromTheFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("blanks") << QStringLiteral("My Books/Vivode Reader");
        QTest::newRow("question mark") << QStringLiteral("what?now");
        QTest::newRow("hash") << QStringLiteral("#1 reader");
        QTest::newRow("percent") << QStringLiteral("100% sure %20");
        QTest::newRow("non-ASCII") << QStringLiteral("B\u00fccher \u0109 \u8aad\u3080");
        // One name holding "?", "#", "%", a blank, a non-ASCII letter and a "/", which makes a
        // nested folder.
        QTest::newRow("all at once") << QStringLiteral("a?b#c%d \u00e9/section=1?x");
    }

    void everyPageLoadsFromTheFolder()
    {
        QFETCH(QString, folder);
        FakePlatform platform;
        InstallIn install(folder);

        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QVERIFY(QString::fromStdString(view->LocationURL()).contains(QStringLiteral("VivodeRaruvazudu.htm")));
        QWebEngineView* engine = view->engine();
        // The engine's address, mapped back to a file path, must equal the folder exactly, so no
        // character of the name was lost or wrongly escaped.
        QCOMPARE(LocalPathOf(engine->url()).toStdString(), install.dataFolder() + "VivodeRaruvazudu.htm");

        // A chapter from the tree.
        reader.tvContents()->expandAll();
        // Tree node 6 is section 5, since a section's node index is one more than the section.
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 6); }), 5);

        // A search: its results page shows, and a hit's link opens the book at its section.
        QVERIFY(SearchAsAUser(reader, engine, QStringLiteral("counsel"), 15000));
        // Read in pieces through the reader's own scheme, whatever the folder's name holds.
        QCOMPARE(engine->url().scheme(), QString::fromLatin1(kPageScheme.data()));
        QCOMPARE(LocalPathOf(engine->url()).toStdString(), install.dataFolder() + "Search.htm");
        QTRY_VERIFY_WITH_TIMEOUT(
            EvaluateInPage(engine, QStringLiteral("document.querySelectorAll('.goLink a').length")).toInt() > 0, 15000);
        const QString href =
            EvaluateInPage(engine, QStringLiteral("document.querySelector('.goLink a').getAttribute('href')"))
                .toString();
        const QRegularExpressionMatch link =
            QRegularExpression(QStringLiteral("^VivodeRaruvazudu\\.htm\\?section=(\\d+)#")).match(href);
        QVERIFY2(link.hasMatch(), qPrintable(href));
        QCOMPARE(LoadAndWait(engine, [&] { QVERIFY(ClickInPage(engine, QStringLiteral(".goLink a"))); }),
                 link.captured(1).toInt());
        QCOMPARE(LocalPathOf(engine->url()).toStdString(), install.dataFolder() + "VivodeRaruvazudu.htm");

        // A bookmark saved into the folder's store and opened again.
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 6); }), 5);
        // The trailing "1" gives the script a plain value to return.
        EvaluateInPage(engine, QStringLiteral("window.scrollTo(0, 300); 1"));
        QTRY_COMPARE(view->ScrollTop(), std::optional<int>(300));
        QPointer<frmBookMarks> bookmarks = new frmBookMarks(reader, &reader);
        bookmarks->show();
        QVERIFY(QTest::qWaitForWindowExposed(bookmarks));
        QTest::mouseClick(bookmarks->cmdBookmarkAdd(), Qt::LeftButton);
        // The store in the data folder records section 5 and scroll offset 300 as "5;300".
        QVERIFY(ReadBytes(install.dataFolder() + "bookmarks.grd").find("\"5;300\"") != std::string::npos);

        // Moving to section 1 first makes Go to Bookmark load section 5 again, rather than find it
        // already shown.
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 2); }), 1);
        BookmarkTable* grid = bookmarks->GridBookmarks();
        // Clicking column 1 of the first row chooses that bookmark.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
        QCOMPARE(LoadAndWait(engine, [&] { QTest::mouseClick(bookmarks->cmdGo2Bookmark(), Qt::LeftButton); }), 5);
        QCOMPARE(view->ScrollTop(), std::optional<int>(300));

        // The store is read back from the folder.
        QTRY_VERIFY(!bookmarks);
        QPointer<frmBookMarks> again = new frmBookMarks(reader, &reader);
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(again->Bookmarks().front().location, std::string("5;300"));
        delete again;
    }

    void aPageThatCannotBeShownIsNamed_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("replacement"); // "" missing, "folder", or "unreadable"
        QTest::addColumn<QString>("why");
        QTest::newRow("book missing") << QStringLiteral("reader") << QStringLiteral("VivodeRaruvazudu.htm") << QString()
                                      << QStringLiteral("was not found");
        QTest::newRow("results missing") << QStringLiteral("reader") << QStringLiteral("Search.htm") << QString()
                                         << QStringLiteral("was not found");
        // A folder name with markup checks that the message escapes the path and still shows it as
        // typed.
        QTest::newRow("markup in the folder name")
            << QStringLiteral("<b>x</b> & \"y\"") << QStringLiteral("VivodeRaruvazudu.htm") << QString()
            << QStringLiteral("was not found");
        QTest::newRow("a folder in its place") << QStringLiteral("reader") << QStringLiteral("VivodeRaruvazudu.htm")
                                               << QStringLiteral("folder") << QStringLiteral("could not be read");
        QTest::newRow("unreadable") << QStringLiteral("reader") << QStringLiteral("VivodeRaruvazudu.htm")
                                    << QStringLiteral("unreadable") << QStringLiteral("could not be read");
    }

    void aPageThatCannotBeShownIsNamed()
    {
        QFETCH(QString, folder);
        QFETCH(QString, file);
        QFETCH(QString, replacement);
        QFETCH(QString, why);
        // Permission bits do not stop root from reading, so that row cannot fail the read there.
        if (replacement == QStringLiteral("unreadable") && ::geteuid() == 0) {
            QSKIP("every file is readable to root");
        }
        FakePlatform platform;
        InstallIn install(folder);
        const std::string path = install.dataFolder() + file.toStdString();
        // The file is removed first; the missing rows stop here, while the others put a folder or
        // an unreadable file in its place.
        QFile::remove(QString::fromStdString(path));
        if (replacement == QStringLiteral("folder")) {
            QVERIFY(QDir().mkpath(QString::fromStdString(path)));
        } else if (replacement == QStringLiteral("unreadable")) {
            WriteBytes(path, "<html></html>");
            // Write permission alone leaves the owner unable to read the file.
            QVERIFY(QFile::setPermissions(QString::fromStdString(path), QFileDevice::WriteOwner));
        }

        WebDocumentView view;
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy loaded(view.engine(), &QWebEngineView::loadFinished);
        // The query is part of the request, yet the message must name the bare path without it.
        view.Navigate(path + "?section=3");
        // The load finishing comes before the message may appear, so the message is polled
        // separately.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(
            PageNotShownText(view.engine()),
            QStringLiteral("This page cannot be shown: the file \"%1\" %2.").arg(QString::fromStdString(path), why),
            5000);
        // The view still tells which page was asked for.
        QVERIFY(QString::fromStdString(view.LocationURL()).contains(file));
    }

    void aLinkToAMissingPageIsNamed()
    {
        FakePlatform platform;
        // No InstallIn here, so the book is removed from the data folder the fake platform already
        // provides.
        const std::string book = platform.dataFolder() + "VivodeRaruvazudu.htm";
        QFile::remove(QString::fromStdString(book));
        // The missing book is reached through a relative link in a page, not through Navigate.
        WriteBytes(platform.dataFolder() + "Search.htm",
                   "<!DOCTYPE html><html><body><a href=\"VivodeRaruvazudu.htm?section=2#p1\">Go</a></body></html>");

        WebDocumentView view;
        view.resize(800, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy loaded(view.engine(), &QWebEngineView::loadFinished);
        view.Navigate(platform.dataFolder() + "Search.htm");
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 15000);
        QVERIFY(ClickInPage(view.engine(), QStringLiteral("a")));
        // The path named leaves out the link's query and fragment.
        QTRY_COMPARE_WITH_TIMEOUT(PageNotShownText(view.engine()),
                                  QStringLiteral("This page cannot be shown: the file \"%1\" was not found.")
                                      .arg(QString::fromStdString(book)),
                                  15000);
    }
};

VIVODE_E2E_MAIN(TestDataFolders)
#include "test_data_folders.moc"
