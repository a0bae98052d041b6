/*
 * Checks SectionHtml, which takes a page's text and a section index and gives that section's HTML
 * or nullopt. Each row of cut_data pairs a page and an index with the expected cut, and cut
 * compares the two. As the rows show, a section runs from the line holding its marker up to the
 * next marker's line, the page's script or a closing body tag in any letter case, and otherwise to
 * the page's end. Lines end at CR or CR LF.
 */
#include <QTest>
#include <optional>
#include <string>

#include "search/section_html.h"

// QTest columns and QFETCH need these types known to the meta-type system; without these
// declarations the columns below do not compile.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// Two sections, the script after them, CR LF line ends.
const std::string kPage = "<body>\r\n<div id=\"notice\"></div>\r\n"
                          "<div id=\"sections\" class=\"section\">\r\n<h1 class=\"Title\">One</h1>\r\n</div>\r\n"
                          "<div id=\"sections\" class=\"section\">\r\n<h2 class=\"Title\">Two</h2>\r\n</div>\r\n"
                          "<SCRIPT>\r\nvar s = 'id=\"sections\"';\r\n</SCRIPT>\r\n</body>\r\n";

} // namespace

class TestSectionHtml : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cut_data()
    {
        QTest::addColumn<std::string>("page");
        QTest::addColumn<int>("section");
        QTest::addColumn<std::optional<std::string>>("html");

        QTest::newRow("first section, up to the next marker")
            << kPage << 0
            << std::optional<std::string>("<div id=\"sections\" class=\"section\">\r\n<h1 class=\"Title\">One</h1>\r\n"
                                          "</div>\r\n");
        // A marker in the script after the last section is past its end.
        QTest::newRow("last section ends before the script")
            << kPage << 1
            << std::optional<std::string>("<div id=\"sections\" class=\"section\">\r\n<h2 class=\"Title\">Two</h2>\r\n"
                                          "</div>\r\n");
        // A two-section page has indices 0 and 1, so index 2 is one past the last and gives
        // nullopt, as -1 does.
        QTest::newRow("no such section") << kPage << 2 << std::optional<std::string>();
        QTest::newRow("negative section") << kPage << -1 << std::optional<std::string>();
        QTest::newRow("no markers") << std::string("<p>text</p>\r\n") << 0 << std::optional<std::string>();
        QTest::newRow("last section runs to the page's end")
            << std::string("<div id=\"sections\">\r\n<p>a</p>") << 0
            << std::optional<std::string>("<div id=\"sections\">\r\n<p>a</p>");
        // The scan's lines: a lone LF ends no line, so the whole line holding the second marker opens section 1.
        QTest::newRow("lone LF keeps one line")
            << std::string("<div id=\"sections\">\r<p>a</p>\n<div id=\"sections\">\r<p>b</p>") << 1
            << std::optional<std::string>("<p>a</p>\n<div id=\"sections\">\r<p>b</p>");
        // With lone CR line ends each marker opens its own line, so section 1 starts exactly at
        // the second marker.
        QTest::newRow("CR line ends") << std::string(
                                             "<div id=\"sections\">\r<p>a</p>\r<div id=\"sections\">\r<p>b</p>\r")
                                      << 1 << std::optional<std::string>("<div id=\"sections\">\r<p>b</p>\r");
        QTest::newRow("text after the last marker up to </body")
            << std::string("<div id=\"sections\">\r\n<p>a</p>\r\n</Body>\r\n") << 0
            << std::optional<std::string>("<div id=\"sections\">\r\n<p>a</p>\r\n");
    }
    void cut()
    {
        QFETCH(std::string, page);
        QFETCH(int, section);
        QFETCH(std::optional<std::string>, html);
        QCOMPARE(SectionHtml(page, section), html);
    }
};

// SectionHtml works on plain strings, so the test runs with no application object.
QTEST_APPLESS_MAIN(TestSectionHtml)
#include "test_section_html.moc"
