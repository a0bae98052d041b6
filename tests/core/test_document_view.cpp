#include <QTest>

#include "core/document_view.h"

// How an address is split into the file and the query, and the page shown in place of a missing file.
class TestDocumentView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void splitAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("hasQuery");
        const auto row = [](const char* name, const char* address, const char* path, const char* query, bool hasQuery) {
            QTest::newRow(name) << QString::fromUtf8(address) << QString::fromUtf8(path) << QString::fromUtf8(query)
                                << hasQuery;
        };
        row("section", "/d/b.htm?section=1&bookmark=5", "/d/b.htm", "section=1&bookmark=5", true);
        row("no query", "/d/b.htm", "/d/b.htm", "", false);
        row("empty query", "/d/b.htm?", "/d/b.htm", "", true);
        row("print results", "/d/Search.htm?print=1", "/d/Search.htm", "print=1", true);
        row("folder with ?", "/my?books/data/b.htm?section=3", "/my?books/data/b.htm", "section=3", true);
        row("folder with ? no query", "/my?books/data/b.htm", "/my?books/data/b.htm", "", false);
        row("folder ending in ?", "/my?/data/b.htm?print=1", "/my?/data/b.htm", "print=1", true);
        row("second ? stays in query", "/d/b.htm?a=1?b", "/d/b.htm", "a=1?b", true);
        row("folder with # % blank", "/a #b%20c/data/b.htm?section=0", "/a #b%20c/data/b.htm", "section=0", true);
        row("non-ASCII folder", "/B\xc3\xbc\x63her/b.htm?section=2", "/B\xc3\xbc\x63her/b.htm", "section=2", true);
        row("bare name", "b.htm?section=1", "b.htm", "section=1", true);
    }

    void splitAddress()
    {
        QFETCH(QString, address);
        const SplitAddressResult parts = SplitAddress(address.toStdString());
        QTEST(QString::fromStdString(parts.path), "path");
        QTEST(QString::fromStdString(parts.query), "query");
        QTEST(parts.hasQuery, "hasQuery");
    }

    void pageNotShownNamesTheFileEscaped()
    {
        QCOMPARE(PageNotShownText("/d/b.htm", PageProblem::Missing),
                 std::string("This page cannot be shown: the file \"/d/b.htm\" was not found."));
        QCOMPARE(PageNotShownText("/d/b.htm", PageProblem::Unreadable),
                 std::string("This page cannot be shown: the file \"/d/b.htm\" could not be read."));

        const std::string html = PageNotShownHtml("/x/<b>&'\"/b.htm", PageProblem::Missing);
        QVERIFY(html.find("/x/&lt;b&gt;&amp;&#39;&quot;/b.htm") != std::string::npos);
        QVERIFY(html.find("<b>&") == std::string::npos);
        QCOMPARE(HtmlEscaped("plain text"), std::string("plain text"));
    }
};

QTEST_APPLESS_MAIN(TestDocumentView)
#include "test_document_view.moc"
