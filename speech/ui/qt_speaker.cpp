/*
 * Keeps the speech engine off the caller's thread. A SpeechWorker is made at construction and
 * moved to a thread of its own. Each command is posted to it as a queued call, so the commands run
 * there one at a time, in the order given. The worker's reports travel the other way: each is
 * posted back to this object and emitted as its signal on this object's thread.
 */
#include "speech/ui/qt_speaker.h"

#include <QMetaObject>

#include "speech/ui/speech_worker.h"

template <typename Call> void QtSpeaker::onWorker(Call&& call)
{
    // The worker is both the context that puts the call on its thread and what the call gets, so
    // the posted call never touches this object.
    SpeechWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, call = std::forward<Call>(call)] { call(*worker); }, Qt::QueuedConnection);
}

QtSpeaker::QtSpeaker(QObject* parent) : Speaker(parent)
{
    thread_.setObjectName(QStringLiteral("speech"));
    // The reports are posted to this object: they run on its thread, and are dropped once it is gone.
    const auto post = [this](auto report) { QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection); };
    SpeechReports reports;
    reports.voicesListed = [this, post](std::vector<Voice> voices) {
        post([this, voices = std::move(voices)] { Q_EMIT voicesListed(voices); });
    };
    reports.began = [this, post](int utterance) { post([this, utterance] { Q_EMIT began(utterance); }); };
    reports.finished = [this, post](int utterance) { post([this, utterance] { Q_EMIT finished(utterance); }); };
    reports.failed = [this, post](SpeechFailure failure, QString detail) {
        post([this, failure, detail = std::move(detail)] { Q_EMIT failed(failure, detail); });
    };
    // The worker is made without a parent, as moveToThread needs, and the thread's finished signal
    // deletes it.
    worker_ = new SpeechWorker(std::move(reports));
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

QtSpeaker::~QtSpeaker()
{
    // Stop is posted before the thread is told to quit, and wait blocks until the thread has
    // ended.
    onWorker([](SpeechWorker& worker) { worker.stop(); });
    thread_.quit();
    thread_.wait();
}

void QtSpeaker::Prepare()
{
    onWorker([](SpeechWorker& worker) { worker.prepare(); });
}

void QtSpeaker::Say(int utterance, const QString& text)
{
    onWorker([utterance, text](SpeechWorker& worker) { worker.say(utterance, text); });
}

void QtSpeaker::Stop()
{
    onWorker([](SpeechWorker& worker) { worker.stop(); });
}

void QtSpeaker::SetRate(double rate)
{
    onWorker([rate](SpeechWorker& worker) { worker.setRate(rate); });
}

void QtSpeaker::SetVoice(const Voice& voice)
{
    onWorker([voice](SpeechWorker& worker) { worker.setVoice(voice); });
}
