#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "speech/ui/qt_speaker.h"

using namespace Qt::StringLiterals;

namespace {

// A speech-dispatcher of the test's own, on a socket in a folder of its own, started and stopped by its process id.
class Dispatcher {
public:
    // modules: the folder of its output modules.
    explicit Dispatcher(const QString& modules)
    {
        process_.setProgram(u"speech-dispatcher"_s);
        process_.setArguments({u"--run-single"_s, u"--communication-method"_s, u"unix_socket"_s, u"--socket-path"_s,
                               socket(), u"--timeout"_s, u"0"_s, u"--log-dir"_s, folder_.path(), u"--pid-file"_s,
                               folder_.filePath(u"pid"_s), u"--module-dir"_s, modules});
        process_.start();
    }
    ~Dispatcher()
    {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    QString socket() const { return folder_.filePath(u"speechd.sock"_s); }
    bool Listening() const { return QFile::exists(socket()); }

private:
    QTemporaryDir folder_;
    QProcess process_;
};

} // namespace

// The real speaker's failures, from the engine's own errors: the words the user is told depend on them.
class TestQtSpeaker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noServiceWhenSpeechDispatcherDoesNotAnswer()
    {
        QTemporaryDir empty;
        qputenv("SPEECHD_ADDRESS", (u"unix_socket:"_s + empty.filePath(u"none.sock"_s)).toLocal8Bit());
        QtSpeaker speaker;
        QSignalSpy failed(&speaker, &Speaker::failed);
        speaker.Say(1, u"The river was slow."_s);
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.front().at(0).value<SpeechFailure>(), SpeechFailure::NoService);
        QVERIFY(!failed.front().at(1).toString().isEmpty());
    }

    // A speech-dispatcher whose only module is the dummy one has no synthesizer.
    void noSynthesizerWithoutAVoiceModule()
    {
        QVERIFY2(qEnvironmentVariableIsSet("PULSE_SERVER"), "run by ctest, whose fixture starts PulseAudio");
        QTemporaryDir modules;
        QVERIFY(QFile::link(u"/usr/lib/speech-dispatcher-modules/sd_dummy"_s, modules.filePath(u"sd_dummy"_s)));
        Dispatcher dispatcher(modules.path());
        QTRY_VERIFY_WITH_TIMEOUT(dispatcher.Listening(), 15000);
        qputenv("SPEECHD_ADDRESS", (u"unix_socket:"_s + dispatcher.socket()).toLocal8Bit());
        QtSpeaker speaker;
        QSignalSpy failed(&speaker, &Speaker::failed);
        QSignalSpy listed(&speaker, &Speaker::voicesListed);
        speaker.Prepare();
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.front().at(0).value<SpeechFailure>(), SpeechFailure::NoSynthesizer);
        QCOMPARE(listed.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestQtSpeaker)
#include "test_qt_speaker.moc"
