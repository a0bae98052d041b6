#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSlider>

#include "reader/ui/frm_main.h"
#include "speech/read_aloud_rules.h"
#include "speech/ui/speaker.h"
#include "tests/speech/read_aloud_e2e.h"
#include "tests/speech/sink_recorder.h"
#include "tests/support/fake_platform.h"

using namespace Qt::StringLiterals;

namespace {

// The RMS amplitude that `sox ... -n stat` finds in a raw recording of the sink, or -1 when sox says none.
double RmsAmplitude(const QString& rawFile)
{
    QProcess sox;
    sox.start(u"sox"_s, {u"-t"_s, u"raw"_s, u"-r"_s, QString::number(SinkRecorder::kRate), u"-e"_s, u"signed"_s,
                         u"-b"_s, u"16"_s, u"-c"_s, u"1"_s, rawFile, u"-n"_s, u"stat"_s});
    if (!sox.waitForFinished(30000)) {
        return -1;
    }
    const QString report = QString::fromLocal8Bit(sox.readAllStandardError());
    const QRegularExpressionMatch rms = QRegularExpression(u"RMS\\s+amplitude:\\s+([0-9.]+)"_s).match(report);
    return rms.hasMatch() ? rms.captured(1).toDouble() : -1;
}

// The sentence the page's segmenter ends a block with, or begins it with: the first or last piece, trimmed.
QString Piece(QWebEngineView* view, const QString& block, bool last)
{
    return EvaluateInPage(view, uR"JS((function(){
        var pieces = Array.from(new Intl.Segmenter('en', {granularity: 'sentence'}).segment(%1.textContent));
        return pieces[%2 ? pieces.length - 1 : 0].segment.trim();
    })())JS"_s.arg(block, last ? u"true"_s : u"false"_s))
        .toString();
}

} // namespace

// The real engine, through speech-dispatcher, into a PulseAudio null sink started for this test (CTest's fixture
// tests/speech/sound_services.sh): sound comes out, and the light moves over three sentences across two sections.
// The figures asked of read aloud are printed: the time to the first sound, the gap between sentences and the
// window's longest stall.
class TestReadAloudSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speaksAloudAcrossTwoSections()
    {
        QVERIFY2(qEnvironmentVariableIsSet("SPEECHD_ADDRESS") && qEnvironmentVariableIsSet("PULSE_SERVER"),
                 "run by ctest, whose fixture starts the sound services");
        FakePlatform platform;
        frmMain window;
        WebDocumentView* view = ShowReaderAtStart(window);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QElapsedTimer clock;
        clock.start();
        StallMeter stalls(clock);
        // For comparison: the window's longest stall while a section loads, without reading aloud.
        stalls.Start();
        QCOMPARE(LoadAndWait(engine, [&] { window.tvContents_NodeClick(window.tvContents()->NodeOfIndex(2)); }), 1);
        const qint64 loadStall = stalls.WorstMs();

        // Reading starts at the Introduction's last sentence, selected, and goes on with Prophet Zuvezo.
        const QString lastBlock = u"document.querySelectorAll('[id=sections]')[1].querySelector('p:last-of-type')"_s;
        const QString firstBlock = u"document.querySelectorAll('[id=sections]')[2].querySelector('p')"_s;
        const QStringList expected = {Piece(engine, lastBlock, true), u"Prophet Zuvezo"_s,
                                      Piece(engine, firstBlock, false)};
        QVERIFY(SelectInPage(engine, uR"JS((function(){
            var p = %1, r = document.createRange();
            r.selectNodeContents(p);
            r.setStart(p.lastChild, p.lastChild.data.length - 2);
            return r;
        })())JS"_s.arg(lastBlock)));

        SinkRecorder recorder(clock);
        QVERIFY(recorder.Start());
        QTRY_VERIFY(recorder.SampleCount() > 0);
        stalls.Start();

        const qint64 pressed = clock.elapsed();
        QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        auto* readAloud = window.findChild<ReadAloud*>();
        auto* speaker = readAloud->findChild<Speaker*>();
        QVERIFY(speaker);
        std::vector<qint64> began;
        std::vector<qint64> finished;
        connect(speaker, &Speaker::began, this, [&] { began.push_back(clock.elapsed()); });
        connect(speaker, &Speaker::finished, this, [&] { finished.push_back(clock.elapsed()); });
        QStringList lit;
        for (std::size_t i = 0; i < 3; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(began.size() > i, 30000);
            lit << LitText(engine).simplified();
        }
        QCOMPARE(lit, expected);
        QCOMPARE(WaitForShownSection(engine), 2);
        QCOMPARE(window.Shown().section, std::optional<int>(2));
        const qint64 firstStall = stalls.WorstMs();
        QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(readAloud->state(), ReadingState::Idle);
        QTRY_VERIFY(LightBoxes(engine).isEmpty());

        // Started again once the sink is quiet, at the fastest speed: the engine is made already. Six sentences
        // give the gaps between sentences.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.SilentForMs() >= 400, 10000);
        readAloud->bar()->sldSpeed()->setValue(kFastestSpeed);
        const std::size_t beganBefore = began.size();
        const std::size_t finishedBefore = finished.size();
        const qint64 pressedAgain = clock.elapsed();
        stalls.Start();
        QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(began.size() >= beganBefore + 6, 60000);
        QVERIFY(recorder.FirstSoundAfter(pressedAgain).has_value());
        const qint64 laterStall = stalls.WorstMs();
        QTest::keyClick(&window, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
        recorder.Stop();

        const QString rawFile = QDir(QString::fromStdString(platform.applicationPath())).filePath(u"sink.raw"_s);
        QFile raw(rawFile);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(recorder.Raw());
        raw.close();
        const double rms = RmsAmplitude(rawFile);
        QVERIFY2(rms > 0.01, qPrintable(u"the sink was silent: RMS amplitude %1"_s.arg(rms)));

        const std::optional<qint64> firstSound = recorder.FirstSoundAfter(pressed);
        const std::optional<qint64> laterSound = recorder.FirstSoundAfter(pressedAgain);
        QVERIFY(firstSound && laterSound);
        // Each gap: from the engine's end of one sentence to the next one beginning; the first crosses into the next
        // section, which is shown meanwhile.
        QString gaps;
        for (std::size_t i = 0; i + 1 < 3; ++i) {
            gaps += u" %1"_s.arg(began[i + 1] - finished[i]);
        }
        gaps += u";"_s;
        for (std::size_t i = 0; i + 1 < 6; ++i) {
            gaps += u" %1"_s.arg(began[beganBefore + i + 1] - finished[finishedBefore + i]);
        }
        qInfo("read aloud: first use: %lld ms to the voice beginning, %lld ms to the first sound",
              static_cast<long long>(began[0] - pressed), static_cast<long long>(*firstSound - pressed));
        qInfo("read aloud: later use: %lld ms to the voice beginning, %lld ms to the first sound",
              static_cast<long long>(began[beganBefore] - pressedAgain),
              static_cast<long long>(*laterSound - pressedAgain));
        qInfo("read aloud: gap from a sentence's end to the next one beginning (ms), across a section's end then "
              "within one, at the fastest speed:%s",
              qPrintable(gaps));
        qInfo("read aloud: the window's longest stall: %lld ms (first use, over three sentences and a section shown), "
              "%lld ms (later use); a section shown without reading aloud: %lld ms",
              static_cast<long long>(firstStall), static_cast<long long>(laterStall),
              static_cast<long long>(loadStall));
        qInfo("read aloud: the sink's RMS amplitude %.3f", rms);
        // The engine is made in its own thread: its 1 to 2 seconds never hold up the window.
        QVERIFY2(firstStall < 500 && laterStall < 500, "the window stalled");
    }
};

VIVODE_E2E_MAIN(TestReadAloudSound)
#include "test_read_aloud_sound_e2e.moc"
