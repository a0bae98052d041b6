#include <QAction>
#include <QToolButton>

#include "core/ansi_codec.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/section_text_view.h"
#include "tests/speech/read_aloud_e2e.h"
#include "tests/speech/speech_fakes.h"
#include "tests/support/fake_platform.h"

using namespace Qt::StringLiterals;

namespace {

// A paragraph of ours in the Introduction (section 1), with what the page's segmenter splits wrongly.
const QString kPlanted = u"Dr. Ilvesa came to the well. \u201cWho lit it?\u201d she asked. Nobody knew."_s;

void PlantParagraph(const FakePlatform& platform)
{
    const std::string path = platform.dataFolder() + "VivodeRaruvazudu.htm";
    std::string page = ReadBytes(path);
    const std::string after = "<p><a name=\"c1p1\"></a>";
    const std::size_t at = page.find("\r\n", page.find(after));
    page.insert(at + 2, "<p><a name=\"c1planted\"></a>" + Utf8ToAnsi(kPlanted.toStdString()).value() + "</p>\r\n");
    WriteBytes(path, page);
}

// The reader with its real view and page, and a speaker that says nothing aloud.
struct PageReader {
    frmMain window;
    WebDocumentView* view = nullptr;
    ReadAloud* readAloud = nullptr;
    FakeSpeaker* speaker = new FakeSpeaker;

    PageReader()
    {
        view = ShowReaderAtStart(window);
        readAloud = window.findChild<ReadAloud*>();
        readAloud->UseSpeaker(speaker);
        window.activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(&window));
    }
    QWebEngineView* engine() const { return view->engine(); }
    int open(int section)
    {
        return LoadAndWait(engine(),
                           [&] { window.tvContents_NodeClick(window.tvContents()->NodeOfIndex(section + 1)); });
    }
    void pressReadAloud() { QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier); }
    QString sectionText(int section) const
    {
        return EvaluateInPage(engine(), u"document.querySelectorAll('[id=sections]')[%1].innerText"_s.arg(section))
            .toString();
    }
};

} // namespace

class TestReadAloudPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The engine's segmenter splits after "Dr." and inside a quoted question; the sentences spoken and lit are
    // whole, from the selection on, and the book's text is left as it was.
    void speaksWholeSentencesFromTheSelection()
    {
        FakePlatform platform;
        PlantParagraph(platform);
        PageReader reader;
        QVERIFY(reader.view);
        QCOMPARE(reader.open(1), 1);
        const QString before = reader.sectionText(1);
        QVERIFY(SelectInPage(reader.engine(), u"(function(){var t=document.getElementsByName('c1planted')[0]"
                                              ".nextSibling;var r=document.createRange();r.setStart(t,4);"
                                              "r.setEnd(t,10);return r;})()"_s)); // "Ilvesa"
        reader.pressReadAloud();
        const QStringList sentences = {u"Dr. Ilvesa came to the well."_s, u"\u201cWho lit it?\u201d she asked."_s,
                                       u"Nobody knew."_s};
        for (qsizetype i = 0; i < sentences.size(); ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(reader.speaker->said.size(), i + 1, 15000);
            QCOMPARE(reader.speaker->said.back(), sentences[i]);
            QTRY_COMPARE(LitText(reader.engine()), sentences[i]);
            QVERIFY(!LightBoxes(reader.engine()).isEmpty());
            reader.speaker->Finish();
        }
        QTRY_COMPARE(reader.speaker->said.size(), 4); // and on into the paragraph after it
        reader.pressReadAloud();
        QTRY_VERIFY(LightBoxes(reader.engine()).isEmpty());
        QCOMPARE(reader.sectionText(1), before);
    }

    // In the text view: reading starts at its caret, and each sentence spoken is lit there, whole, while the caret
    // stays where the user left it.
    void readsFromTheTextViewsCaretAndLightsThere()
    {
        FakePlatform platform;
        PlantParagraph(platform);
        PageReader reader;
        QVERIFY(reader.view);
        QCOMPARE(reader.open(1), 1);
        reader.window.findChild<QAction*>(u"mTextView"_s)->trigger();
        SectionTextView* text = reader.window.txtSection();
        QTRY_VERIFY(text->isVisible());
        QTRY_COMPARE(text->Section(), std::optional<int>(1));
        QTextCursor caret = text->document()->find(u"Ilvesa"_s);
        QVERIFY(!caret.isNull());
        caret.clearSelection();
        text->setTextCursor(caret);
        text->ensureCursorVisible();
        const int caretAt = caret.position();

        reader.pressReadAloud();
        const QStringList sentences = {u"Dr. Ilvesa came to the well."_s, u"\u201cWho lit it?\u201d she asked."_s,
                                       u"Nobody knew."_s};
        auto litInText = [&] {
            const QList<QTextEdit::ExtraSelection> lit = text->extraSelections();
            return lit.size() == 1 ? lit.front().cursor.selectedText().simplified() : QString();
        };
        for (qsizetype i = 0; i < sentences.size(); ++i) {
            QTRY_COMPARE_WITH_TIMEOUT(reader.speaker->said.size(), i + 1, 15000);
            QCOMPARE(reader.speaker->said.back(), sentences[i]);
            QTRY_COMPARE(litInText(), sentences[i]);
            QCOMPARE(text->textCursor().position(), caretAt);
            reader.speaker->Finish();
        }
        reader.pressReadAloud();
        QTRY_VERIFY(text->extraSelections().isEmpty());
    }

    // With nothing selected, reading starts with the sentence whose line is at the top of the view.
    void startsAtTheLineAtTheTopOfTheView()
    {
        FakePlatform platform;
        PageReader reader;
        QVERIFY(reader.view);
        QCOMPARE(reader.open(5), 5);
        // The view's top on the fourth line of the section's third paragraph, a little into that line.
        const QVariantList top = EvaluateInPage(reader.engine(), uR"JS((function(){
            var p = document.querySelectorAll('[id=sections]')[5].querySelectorAll('p')[2];
            var line = parseFloat(getComputedStyle(p).lineHeight);
            window.scrollTo(0, window.scrollY + p.getBoundingClientRect().top + 3 * line + 4);
            var box = p.getBoundingClientRect();
            var caret = document.caretRangeFromPoint(box.left + 1, 2);
            var before = document.createRange();
            before.setStart(p, 0);
            before.setEnd(caret.startContainer, caret.startOffset);
            return [p.textContent, before.toString().length, window.scrollY];
        })())JS"_s)
                                     .toList();
        QCOMPARE(top.size(), 3);
        const QString paragraph = top[0].toString();
        const int topOffset = top[1].toInt();
        QVERIFY2(topOffset > 0, "the top line is not the paragraph's first");
        reader.pressReadAloud();
        QTRY_COMPARE_WITH_TIMEOUT(reader.speaker->said.size(), 1, 15000);
        const QString lit = LitText(reader.engine());
        const qsizetype start = paragraph.indexOf(lit);
        QVERIFY2(start >= 0 && start <= topOffset && topOffset < start + lit.size(), qPrintable(lit));
        QCOMPARE(reader.speaker->said.front(), lit.simplified());
    }

    // The light follows the sentences down the page, which scrolls to keep it in sight; Stop takes it away.
    void theLightStaysInSight()
    {
        FakePlatform platform;
        PageReader reader;
        QVERIFY(reader.view);
        QCOMPARE(reader.open(5), 5);
        reader.pressReadAloud();
        QTRY_COMPARE_WITH_TIMEOUT(reader.speaker->said.size(), 1, 15000);
        for (int i = 0; i < 40; ++i) {
            reader.readAloud->bar()->cmdNext()->click();
        }
        QCOMPARE(reader.speaker->said.size(), 41);
        QTRY_COMPARE(LitText(reader.engine()).simplified(), reader.speaker->said.back());
        const int height = EvaluateInPage(reader.engine(), u"window.innerHeight"_s).toInt();
        QVERIFY(EvaluateInPage(reader.engine(), u"window.scrollY"_s).toInt() > height);
        const QVariantList boxes = LightBoxes(reader.engine());
        QVERIFY(!boxes.isEmpty());
        QVERIFY(boxes.front().toList()[1].toDouble() >= 0);
        QVERIFY(boxes.back().toList()[3].toDouble() <= height);
        reader.readAloud->bar()->cmdStop()->click();
        QTRY_VERIFY(LightBoxes(reader.engine()).isEmpty());
        QCOMPARE(LitText(reader.engine()), QString());
    }
};

VIVODE_E2E_MAIN(TestReadAloudPage)
#include "test_read_aloud_page_e2e.moc"
