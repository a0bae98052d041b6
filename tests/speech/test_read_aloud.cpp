#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include "reader/ui/reader_status_bar.h"
#include "speech/ui/read_aloud.h"
#include "tests/speech/speech_fakes.h"
#include "tests/support/fake_platform.h"
#include "tests/support/reader_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// The chapters' sections in the shipped contents: "Chapters" is section 4, the first chapter 5, and the last
// section, "About Vodiduva", 20.
constexpr int kLastSection = 20;

QString Spaced(QString text)
{
    return text.simplified();
}

// The reader window with a fake view, a fake page that shows the section of every address the view shows, and a
// fake speaker; shown and active, as the user has it when typing its keys. Make the test's FakePlatform first.
struct ReadingReader {
    Reader reader;
    FakeSpeaker* speaker = new FakeSpeaker;
    FakeSentencePage* page = new FakeSentencePage;
    ReadAloud* readAloud = nullptr;

    ReadingReader()
    {
        readAloud = reader.window->findChild<ReadAloud*>();
        readAloud->UseSpeaker(speaker);
        readAloud->UsePage(page);
        QObject::connect(reader.view, &DocumentViewHost::shownUrlChanged, page, [this](const QUrl& url) {
            const QUrlQuery query(url);
            page->Show(query.hasQueryItem(u"section"_s) ? query.queryItemValue(u"section"_s).toInt() : -1000);
        });
        for (int section = 0; section <= kLastSection; ++section) {
            page->sections[section] = {BlockOf({u"Section %1."_s.arg(section)}),
                                       BlockOf({u"First of %1. "_s.arg(section), u"Last of %1."_s.arg(section)})};
        }
        reader.window->show();
        reader.window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(reader.window.get()));
    }

    ReadAloudBar* bar() const { return readAloud->bar(); }
    void pressReadAloud() const
    {
        QTest::keyClick(reader.window.get(), Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    }
    void open(int section) const { reader.window->tvContents_NodeClick(reader.node(section + 1)); }
};

} // namespace

class TestReadAloud : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The segmenter's pieces merged into sentences; each is lit as it is said, and the next follows at its end.
    void speaksAndLightsEachSentence_data()
    {
        QTest::addColumn<QList<QStringList>>("blocks");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("pieces merged") << QList<QStringList>{{u"Dr. "_s, u"Ilvesa came to the well. "_s,
                                                              u"\u201cWho lit it?\u201d "_s, u"she asked."_s}}
                                       << QStringList{u"Dr. Ilvesa came to the well."_s,
                                                      u"\u201cWho lit it?\u201d she asked."_s};
        QTest::newRow("blocks are never joined")
            << QList<QStringList>{{u"The Well"_s}, {u"It was deep. "_s, u"Nobody knew how deep."_s}}
            << QStringList{u"The Well"_s, u"It was deep."_s, u"Nobody knew how deep."_s};
        QTest::newRow("line ends said as spaces")
            << QList<QStringList>{{u"The river\r\n   was slow.  "_s, u"\u00a0Reeds grew."_s}}
            << QStringList{u"The river was slow."_s, u"Reeds grew."_s};
    }
    void speaksAndLightsEachSentence()
    {
        QFETCH(QList<QStringList>, blocks);
        QFETCH(QStringList, spoken);
        FakePlatform platform;
        ReadingReader r;
        r.page->sections[0].clear();
        for (const QStringList& pieces : blocks) {
            r.page->sections[0].push_back(BlockOf(pieces));
        }
        r.pressReadAloud();
        QVERIFY(r.bar()->isVisible());
        QCOMPARE(r.page->askedFrom, ReadFrom::TopOfView);
        for (qsizetype i = 0; i < spoken.size(); ++i) {
            QTRY_COMPARE(r.speaker->said.size(), i + 1);
            QCOMPARE(r.speaker->said.back(), spoken[i]);
            QCOMPARE(Spaced(r.page->lit), spoken[i]);
            QCOMPARE(r.readAloud->state(), ReadingState::Speaking);
            r.speaker->Finish();
        }
        QCOMPARE(r.speaker->stops, 1); // the one before starting: none between sentences
    }

    // Reading starts with the sentence that holds the place the page gives (the selection or the top line).
    void startsAtThePlaceOfThePage_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("first");
        QTest::newRow("top of the section") << 0 << 0 << u"Section 0."_s;
        QTest::newRow("a sentence's start") << 1 << 0 << u"First of 0."_s;
        QTest::newRow("inside a sentence") << 1 << 15 << u"Last of 0."_s;
        QTest::newRow("in the blank before a sentence") << 1 << 11 << u"Last of 0."_s;
    }
    void startsAtThePlaceOfThePage()
    {
        QFETCH(int, block);
        QFETCH(int, offset);
        QFETCH(QString, first);
        FakePlatform platform;
        ReadingReader r;
        r.page->start = {static_cast<std::size_t>(block), static_cast<std::size_t>(offset)};
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said.size(), 1);
        QCOMPARE(r.speaker->said.front(), first);
        QCOMPARE(r.page->lit, first);
    }

    // Pausing stops the voice and keeps the light; Play says the sentence again. Space works the focused button.
    void pauseAndResumeSayTheSentenceAgain()
    {
        FakePlatform platform;
        ReadingReader r;
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said, QStringList{u"Section 0."_s});
        QCOMPARE(QApplication::focusWidget(), r.bar()->cmdPlayPause());
        QCOMPARE(r.bar()->cmdPlayPause()->text(), u"Pause"_s);
        const int stops = r.speaker->stops;
        QTest::keyClick(r.bar()->cmdPlayPause(), Qt::Key_Space);
        QCOMPARE(r.readAloud->state(), ReadingState::Paused);
        QCOMPARE(r.speaker->stops, stops + 1);
        QCOMPARE(r.speaker->saying, 0);
        QCOMPARE(r.page->lit, u"Section 0."_s);
        QCOMPARE(r.bar()->cmdPlayPause()->text(), u"Play"_s);
        QTest::keyClick(r.bar()->cmdPlayPause(), Qt::Key_Space);
        QCOMPARE(r.speaker->said, (QStringList{u"Section 0."_s, u"Section 0."_s}));
        QTRY_COMPARE(r.readAloud->state(), ReadingState::Speaking);

        // Next and previous move by sentences, saying each at once; while paused they only move the light.
        r.bar()->cmdNext()->click();
        QCOMPARE(r.speaker->said.back(), u"First of 0."_s);
        r.bar()->cmdPlayPause()->click();
        r.bar()->cmdNext()->click();
        QCOMPARE(r.page->lit, u"Last of 0."_s);
        r.bar()->cmdPrevious()->click();
        QCOMPARE(r.page->lit, u"First of 0."_s);
        QCOMPARE(r.speaker->said.size(), 3);
        r.bar()->cmdPlayPause()->click();
        QCOMPARE(r.speaker->said.back(), u"First of 0."_s);
        r.bar()->cmdPrevious()->click();
        QCOMPARE(r.speaker->said.back(), u"Section 0."_s);
    }

    // Stop, Esc in the bar and the command: the voice stops and the light goes; the last two close the bar.
    void stoppingClearsTheLight_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("barStays");
        QTest::newRow("Stop") << u"stop"_s << true;
        QTest::newRow("Esc in the bar") << u"esc"_s << false;
        QTest::newRow("Ctrl+Shift+U") << u"command"_s << false;
    }
    void stoppingClearsTheLight()
    {
        QFETCH(QString, how);
        QFETCH(bool, barStays);
        FakePlatform platform;
        ReadingReader r;
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said.size(), 1);
        if (how == u"stop"_s) {
            r.bar()->cmdStop()->click();
        } else if (how == u"esc"_s) {
            QTest::keyClick(r.bar()->cboVoice(), Qt::Key_Escape);
        } else {
            r.pressReadAloud();
        }
        QCOMPARE(r.readAloud->state(), ReadingState::Idle);
        QCOMPARE(r.speaker->saying, 0);
        QVERIFY(r.page->lit.isEmpty());
        QCOMPARE(r.bar()->isVisible(), barStays);
        r.speaker->Finish(); // a late end of the stopped sentence goes nowhere
        QCOMPARE(r.speaker->said.size(), 1);
    }

    // At a section's end the next section of the contents is shown (the tree and the title panel follow) and read
    // from its start; at the book's end reading stops.
    void goesOnIntoTheNextSectionUntilTheBooksEnd()
    {
        FakePlatform platform;
        ReadingReader r;
        r.speaker->finishAtOnce = 3;
        r.open(5);
        r.page->start = {1, 11}; // "Last of 5."
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said.size(), 4);
        QCOMPARE(r.speaker->said, (QStringList{u"Last of 5."_s, u"Section 6."_s, u"First of 6."_s, u"Last of 6."_s}));
        QCOMPARE(r.page->askedFrom, ReadFrom::SectionStart);
        r.readAloud->Stop();
        QVERIFY(QString::fromStdString(r.reader.view->navigations.back()).endsWith(u"?section=6"_s));
        QCOMPARE(r.reader.window->tvContents()->currentItem(), r.reader.node(7));
        QCOMPARE(r.reader.window->StatusBar1()->PanelText(3), r.reader.node(7)->text(0));

        r.open(kLastSection);
        const std::size_t navigations = r.reader.view->navigations.size();
        r.page->start = {};
        r.speaker->finishAtOnce = 3;
        r.pressReadAloud();
        QTRY_COMPARE(r.readAloud->state(), ReadingState::Idle);
        QCOMPARE(r.speaker->said.mid(4), (QStringList{u"Section 20."_s, u"First of 20."_s, u"Last of 20."_s}));
        QCOMPARE(r.bar()->lblStatus()->text(), u"The end of the book."_s);
        QCOMPARE(r.reader.view->navigations.size(), navigations);
        QVERIFY(r.page->lit.isEmpty());
    }

    // Another section, a search's results or a bookmark shown while speaking stop the voice; reading can start
    // again from there. The command works on the book's sections only.
    void anotherPageShownStopsTheVoice()
    {
        FakePlatform platform;
        ReadingReader r;
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said.size(), 1);
        r.open(2);
        QCOMPARE(r.readAloud->state(), ReadingState::Idle);
        QCOMPARE(r.speaker->saying, 0);
        QVERIFY(r.page->lit.isEmpty());
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said.back(), u"Section 2."_s);

        r.reader.window->ShowResults(std::nullopt); // a search's results
        QCOMPARE(r.readAloud->state(), ReadingState::Idle);
        QCOMPARE(r.speaker->saying, 0);
        QVERIFY(!r.reader.action("mReadAloud")->isEnabled());
        QVERIFY(!r.bar()->cmdPlayPause()->isEnabled());

        r.reader.window->ShowPlace(BookPlace{9, 300, std::nullopt}); // a bookmark
        QVERIFY(r.reader.action("mReadAloud")->isEnabled());
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said.back(), u"Section 9."_s);
    }

    // Every failure stops reading and is told, with what to do; reading works once the cause is gone.
    void failuresAreTold_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("told");
        QTest::newRow("no speech engine") << u"no engine"_s << u"qt6-speech-speechd-plugin"_s;
        QTest::newRow("no speech-dispatcher") << u"no service"_s << u"Install the package speech-dispatcher"_s;
        QTest::newRow("no synthesizer") << u"no synthesizer"_s << u"speech-dispatcher-espeak-ng"_s;
        QTest::newRow("never begins") << u"silent"_s << u"no sound came out"_s;
        QTest::newRow("stuck speaking") << u"stuck"_s << u"did not end within"_s;
        QTest::newRow("engine error") << u"engine error"_s << u"(Audio streaming error)"_s;
        QTest::newRow("page without text") << u"page"_s << u"the page did not give its text"_s;
    }
    void failuresAreTold()
    {
        QFETCH(QString, failure);
        QFETCH(QString, told);
        FakePlatform platform;
        ReadingReader r;
        r.readAloud->SetWatchdogScale(0.01);
        if (failure == u"no engine"_s) {
            r.speaker->failPrepare = SpeechFailure::NoEngine;
        } else if (failure == u"no service"_s) {
            r.speaker->failPrepare = SpeechFailure::NoService;
        } else if (failure == u"no synthesizer"_s) {
            r.speaker->failPrepare = SpeechFailure::NoSynthesizer;
        } else if (failure == u"silent"_s || failure == u"stuck"_s) {
            r.speaker->silent = failure == u"silent"_s;
        } else if (failure == u"page"_s) {
            r.page->givesNoText = true;
        }
        r.pressReadAloud();
        if (failure == u"engine error"_s) {
            QTRY_COMPARE(r.speaker->said.size(), 1);
            Q_EMIT r.speaker->failed(SpeechFailure::EngineError, u"Audio streaming error"_s);
        }
        QTRY_COMPARE(platform.messages.shown.size(), std::size_t{1});
        const ShownMessage& message = platform.messages.shown.front();
        QVERIFY2(QString::fromStdString(message.text).contains(told), message.text.c_str());
        QCOMPARE(message.icon, MessageIcon::Critical);
        QCOMPARE(r.readAloud->state(), ReadingState::Idle);
        QCOMPARE(r.speaker->saying, 0);
        QVERIFY(r.page->lit.isEmpty());
        QVERIFY(r.reader.action("mReadAloud")->isEnabled());

        r.speaker->failPrepare.reset();
        r.speaker->silent = false;
        r.speaker->finishAtOnce = 2;
        r.page->givesNoText = false;
        r.pressReadAloud();
        QTRY_COMPARE(r.speaker->said.mid(r.speaker->said.lastIndexOf(u"Section 0."_s)).size(), 3);
        QCOMPARE(platform.messages.shown.size(), std::size_t{1});
    }

    // Without a voice of the book's language the user is told and offered the list; the voice chosen reads.
    void noVoiceOfTheBooksLanguageOffersTheList()
    {
        FakePlatform platform;
        ReadingReader r;
        r.speaker->voices = {{"German", "de_DE"}, {"French", "fr_FR"}};
        r.pressReadAloud();
        QTRY_COMPARE(platform.messages.shown.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(platform.messages.shown.front().text).contains(u"book's language"_s));
        QTRY_VERIFY(r.bar()->cboVoice()->view()->isVisible());
        QVERIFY(r.speaker->said.isEmpty());
        QCOMPARE(r.bar()->cboVoice()->itemText(1), u"French"_s);
        r.bar()->cboVoice()->hidePopup();
        Q_EMIT r.bar()->cboVoice()->activated(1);
        QTRY_COMPARE(r.speaker->said, QStringList{u"Section 0."_s});
        QCOMPARE(r.speaker->voice->name, std::string("French"));
    }

    // The speed and the voice hold at once (the sentence is said again) and are kept for the next start.
    void speedAndVoiceAreKept()
    {
        FakePlatform platform;
        {
            ReadingReader r;
            r.speaker->voices = {{"English (Great Britain)", "en_GB"}, {"English (Scotland)", "en_GB"}};
            r.pressReadAloud();
            QTRY_COMPARE(r.speaker->said.size(), 1);
            QCOMPARE(r.speaker->voice->name, std::string("English (Great Britain)"));
            r.bar()->sldSpeed()->setFocus();
            QTest::keyClick(r.bar()->sldSpeed(), Qt::Key_PageUp);
            QCOMPARE(r.speaker->rate, 0.2);
            QCOMPARE(r.speaker->said, (QStringList{u"Section 0."_s, u"Section 0."_s}));
            Q_EMIT r.bar()->cboVoice()->activated(1);
            QCOMPARE(r.speaker->voice->name, std::string("English (Scotland)"));
            QCOMPARE(r.speaker->said.size(), 3);
        }
        ReadingReader restarted;
        restarted.speaker->voices = {{"English (Great Britain)", "en_GB"}, {"English (Scotland)", "en_GB"}};
        QCOMPARE(restarted.bar()->sldSpeed()->value(), 2);
        restarted.pressReadAloud();
        QTRY_COMPARE(restarted.speaker->said.size(), 1);
        QCOMPARE(restarted.speaker->voice->name, std::string("English (Scotland)"));
        QCOMPARE(restarted.speaker->rate, 0.2);
        QCOMPARE(restarted.bar()->cboVoice()->currentText(), u"English (Scotland)"_s);
    }
};

QTEST_MAIN(TestReadAloud)
#include "test_read_aloud.moc"
