/*
 * Checks the message shown in place of a page: its plain text for each kind of problem, and its
 * HTML form, where markup characters in the path must come out as entities.
 */
#include <QTest>

#include "core/document_view.h"

// The page shown in place of a missing file.
class TestDocumentView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pageNotShownNamesTheFileEscaped()
    {
        QCOMPARE(PageNotShownText("/d/b.htm", PageProblem::Missing),
                 std::string("This page cannot be shown: the file \"/d/b.htm\" was not found."));
        QCOMPARE(PageNotShownText("/d/b.htm", PageProblem::Unreadable),
                 std::string("This page cannot be shown: the file \"/d/b.htm\" could not be read."));

        const std::string html = PageNotShownHtml("/x/<b>&'\"/b.htm", PageProblem::Missing);
        QVERIFY(html.find("/x/&lt;b&gt;&amp;&#39;&quot;/b.htm") != std::string::npos);
        // Finding the raw "<b>&" anywhere would mean the path reached the HTML unescaped.
        QVERIFY(html.find("<b>&") == std::string::npos);
        QCOMPARE(HtmlEscaped("plain text"), std::string("plain text"));
    }
};

QTEST_APPLESS_MAIN(TestDocumentView)
#include "test_document_view.moc"
