#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <sys/stat.h>

#include "core/ui/reader_settings.h"
#include "reader/contents_table.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/reader_status_bar.h"
#include "reader/ui/section_text_view.h"
#include "tests/support/fake_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/reader_fixture.h"

namespace {

constexpr int kSections = 25;
constexpr int kParagraphs = 40;

// A book page of the shipped page's shape: the sections, each a title and numbered paragraphs with their
// anchors, then the page's script (which mentions the marker too); windows-1252, CR LF.
std::string BookPage()
{
    std::string page = "<html><head><title>Book</title></head>\r\n<body>\r\n<div id=\"notice\"></div>\r\n";
    for (int s = 0; s < kSections; ++s) {
        const std::string n = std::to_string(s);
        page += "<div id=\"sections\" class=\"section\">\r\n<h2 class=\"Title\">Title " + n + "</h2>\r\n";
        for (int p = 1; p <= kParagraphs; ++p) {
            const std::string anchor = "c" + n + "p" + std::to_string(p);
            page += "<p><a name=\"" + anchor + "\"></a>Para " + n + "." + std::to_string(p) +
                    " by the river \xBB stone \xE9t\xE9, and a line long enough to wrap in a narrow view.</p>\r\n";
        }
        if (s == 2) {
            page += "<table><tr><td class=\"term\">wenud</td><td>flint</td></tr></table>\r\n";
        }
        page += "</div>\r\n";
    }
    page += "<script>\r\nvar all = document.querySelectorAll('[id=\"sections\"]');\r\n</script>\r\n</body></html>\r\n";
    return page;
}

struct TextReader {
    FakePlatform platform;
    std::string data = platform.dataFolder();
    Reader reader;

    TextReader()
    {
        WriteBytes(data + "VivodeRaruvazudu.htm", BookPage());
        reader.window->resize(900, 700);
        reader.window->show();
        reader.window->activateWindow();
        if (!QTest::qWaitForWindowActive(reader.window.get())) {
            qFatal("the reader did not become active");
        }
    }
    SectionTextView* text() const { return reader.window->txtSection(); }
    bool textShown() const { return text()->isVisibleTo(reader.window.get()); }
    QString caretParagraph() const { return text()->textCursor().block().text(); }
};

} // namespace

class TestTextView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each node of the contents shows its own section's text, decoded from the page's code page.
    void showsTheSectionOfEachNode_data()
    {
        QTest::addColumn<int>("node");
        QTest::newRow("opening") << 1;
        QTest::newRow("introduction") << 2;
        QTest::newRow("a chapter") << 8;
        QTest::newRow("the last node") << 21;
    }
    void showsTheSectionOfEachNode()
    {
        QFETCH(int, node);
        TextReader r;
        r.reader.action("mTextView")->trigger();
        QVERIFY(r.reader.action("mTextView")->isChecked());
        QVERIFY(r.reader.node(node) != nullptr);
        r.reader.window->tvContents_NodeClick(r.reader.node(node));
        const int section = SectionOfNode(node);
        QVERIFY(r.textShown());
        QCOMPARE(r.text()->Section(), std::optional(section));
        const QString plain = r.text()->toPlainText();
        const QString n = QString::number(section);
        QCOMPARE(plain.section(QLatin1Char('\n'), 0, 0).trimmed(), QStringLiteral("Title ") + n);
        QVERIFY(plain.contains(QStringLiteral("Para %1.1 by the river \u00bb stone \u00e9t\u00e9").arg(n)));
        QVERIFY(plain.contains(QStringLiteral("Para %1.%2 ").arg(n).arg(kParagraphs)));
        // Nothing of another section, nor of the page's script.
        QVERIFY(!plain.contains(QStringLiteral("Title %1\n").arg(section + 1)));
        QVERIFY(!plain.contains(QStringLiteral("querySelectorAll")));
        QVERIFY(r.text()->toHtml().contains(QStringLiteral("c%1p1").arg(n)));
    }

    void tableSectionKeepsItsTable()
    {
        TextReader r;
        r.reader.action("mTextView")->trigger();
        r.reader.window->ShowPlace(BookPlace{2, std::nullopt, std::nullopt});
        QVERIFY(r.text()->toPlainText().contains(QStringLiteral("wenud")));
        QVERIFY(r.text()->document()->toHtml().contains(QStringLiteral("<table")));
    }

    // A named pipe in the book page's place is refused at once, not waited on: the view says it cannot show it.
    void aNamedPipeAsTheBookIsNotWaitedOn()
    {
        FakePlatform platform;
        const std::string pipe = platform.dataFolder() + "pipe.htm";
        QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
        SectionTextView view(nullptr);
        view.ShowSection(pipe, 1, std::nullopt);
        QVERIFY(view.toPlainText().contains(QStringLiteral("cannot be shown")));
    }

    // A hit followed from the results page opens its section in the text at the hit's paragraph, with the
    // keyboard there; the results page itself stays in the page view.
    void followsAResultLinkToTheHit()
    {
        TextReader r;
        r.reader.action("mTextView")->trigger();
        r.reader.window->ShowResults(std::string("RIVER"));
        QVERIFY(!r.textShown());
        r.reader.view->FollowLink(r.data + "VivodeRaruvazudu.htm?section=3#c3p20");
        QVERIFY(r.textShown());
        QCOMPARE(r.text()->Section(), std::optional(3));
        QVERIFY2(r.caretParagraph().startsWith(QStringLiteral("Para 3.20 ")), qPrintable(r.caretParagraph()));
        QCOMPARE(r.text()->PassageAtTop(), std::optional(Passage{"c3p20", 0}));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(r.text()));
        // The searched word is marked at the hit, in its paragraph only.
        const QList<QTextEdit::ExtraSelection> marks = r.text()->extraSelections();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first().cursor.selectedText(), QStringLiteral("river"));
        QCOMPARE(marks.first().cursor.block().text().left(10), QStringLiteral("Para 3.20 "));
        // Back: the results page again, in the page view.
        r.reader.action("mBack")->trigger();
        QVERIFY(!r.textShown());
    }

    // Switching views keeps the passage read: the text opens at the page's passage, and the page at the text's.
    void keepsThePassageWhenSwitched()
    {
        TextReader r;
        r.reader.window->ShowPlace(BookPlace{4, std::nullopt, std::nullopt});
        r.reader.view->ScrollTo(900, Passage{"c4p12", 0});
        r.reader.action("mTextView")->trigger();
        QCOMPARE(r.text()->PassageAtTop(), std::optional(Passage{"c4p12", 0}));
        QCOMPARE(r.text()->Section(), std::optional(4));

        r.text()->setFocus();
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(r.text(), Qt::Key_PageDown);
        }
        const std::optional<Passage> read = r.text()->PassageAtTop();
        QVERIFY(read && read->anchor != "c4p12");
        const std::size_t before = r.reader.view->navigations.size();
        r.reader.action("mTextView")->trigger();
        QVERIFY(!r.textShown());
        QCOMPARE(r.reader.view->navigations.size(), before + 1);
        QCOMPARE(r.reader.view->navigations.back(), r.data + "VivodeRaruvazudu.htm?section=4#" + read->anchor);
        QCOMPARE(r.reader.view->passages.back(), read);
    }

    // A link in the text goes through the reader (and so the page's history), never the browser's own.
    void linksInTheTextGoThroughTheReader()
    {
        TextReader r;
        r.reader.action("mTextView")->trigger();
        r.reader.window->ShowPlace(BookPlace{5, std::nullopt, std::nullopt});
        Q_EMIT r.text()->anchorClicked(QUrl(QStringLiteral("VivodeRaruvazudu.htm?section=6#c6p3")));
        QCOMPARE(r.reader.view->navigations.back(), r.data + "VivodeRaruvazudu.htm?section=6#c6p3");
        QCOMPARE(r.text()->Section(), std::optional(6));
        QVERIFY(r.caretParagraph().startsWith(QStringLiteral("Para 6.3 ")));
        // Other links by the page's own rule: the web and mail to the user's programs, a script nowhere.
        Q_EMIT r.text()->anchorClicked(QUrl(QStringLiteral("https://example.org/river")));
        Q_EMIT r.text()->anchorClicked(QUrl(QStringLiteral("mailto:reader@example.org")));
        Q_EMIT r.text()->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
        QCOMPARE(r.reader.view->opened,
                 (std::vector<std::string>{"https://example.org/river", "mailto:reader@example.org"}));
        QCOMPARE(r.text()->Section(), std::optional(6));
    }

    // Find in the page finds in the text while the text view shows: as typed, then on and round the end.
    void findWorksInTheText()
    {
        TextReader r;
        r.reader.action("mTextView")->trigger();
        r.reader.window->ShowPlace(BookPlace{3, std::nullopt, std::nullopt});
        Q_EMIT r.reader.view->findAsked(QStringLiteral("para 3.1"), false, true);
        QCOMPARE(r.caretParagraph().left(10), QStringLiteral("Para 3.1 b"));
        Q_EMIT r.reader.view->findAsked(QStringLiteral("para 3.12"), false, true);
        QCOMPARE(r.text()->textCursor().selectedText(), QStringLiteral("Para 3.12"));
        Q_EMIT r.reader.view->findAsked(QStringLiteral("Title 3"), false, false);
        QCOMPARE(r.text()->textCursor().selectionStart(), 0); // round the end to the title
        Q_EMIT r.reader.view->findAsked(QStringLiteral("Para 3.4"), true, false);
        QVERIFY2(r.caretParagraph().startsWith(QStringLiteral("Para 3.40 ")), qPrintable(r.caretParagraph()));
    }

    // The choice lasts to the next start; theme and zoom reach the text.
    void choiceIsKeptWithThemeAndZoom()
    {
        FakePlatform platform;
        WriteBytes(platform.dataFolder() + "VivodeRaruvazudu.htm", BookPage());
        {
            Reader reader;
            reader.action("mTextView")->trigger();
            reader.action("mThemeDark")->trigger();
            reader.action("mZoomIn")->trigger();
        }
        QCOMPARE(ReaderSettings().ReadingView(), std::optional(ReadingView::Text));
        Reader reader;
        QVERIFY(reader.action("mTextView")->isChecked());
        QVERIFY(reader.window->txtSection()->isVisibleTo(reader.window.get()));
        QCOMPARE(reader.window->txtSection()->palette().color(QPalette::Base),
                 QColor::fromRgb(static_cast<QRgb>(ColoursOf(Theme::Dark).page.background)));
        QCOMPARE(reader.window->txtSection()->document()->defaultFont().pointSizeF(), 12.0 * 1.1);
    }

    // What a search found goes to the message panel, beside the notices already there.
    void searchCountGoesToTheMessagePanel()
    {
        FakePlatform platform;
        Reader reader;
        reader.action("mZoomIn")->trigger();
        reader.window->TellFound("246 line(s) found");
        const QString message = reader.window->StatusBar1()->MessageText();
        QVERIFY2(message.contains(QStringLiteral("246 line(s) found")) && message.contains(QStringLiteral("110")),
                 qPrintable(message));
    }
};

QTEST_MAIN(TestTextView)
#include "test_text_view.moc"
