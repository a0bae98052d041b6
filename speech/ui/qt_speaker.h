#pragma once
#include <QThread>

#include "speech/ui/speaker.h"

class SpeechWorker;

// The speaker on Qt TextToSpeech with speech-dispatcher. The engine lives in a thread of its own, made on first
// use: making it blocks for 1 to 2 seconds while it lists about 1,800 voices.
class QtSpeaker final : public Speaker {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtSpeaker)
public:
    explicit QtSpeaker(QObject* parent = nullptr);
    // Stops the voice and waits for the thread to end.
    ~QtSpeaker() override;

    void Prepare() override;
    void Say(int utterance, const QString& text) override;
    void Stop() override;
    void SetRate(double rate) override;
    void SetVoice(const Voice& voice) override;

private:
    // Runs the call on the worker's thread, in the order given.
    template <typename Call> void onWorker(Call&& call);

    QThread thread_;
    SpeechWorker* worker_ = nullptr;
};
