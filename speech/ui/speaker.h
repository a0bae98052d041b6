#pragma once
#include <QObject>
#include <QString>
#include <vector>

#include "speech/read_aloud_rules.h"
#include "speech/voices.h"

// The voice that reads aloud. The real one runs Qt TextToSpeech in a thread of its own; the tests put a fake in
// its place. Every call returns at once; the answers come as signals, on the thread that made the speaker.
class Speaker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts the engine if it has not started: voicesListed follows, or failed. Starting again after a failure
    // tries again (the user may have installed what was missing).
    virtual void Prepare() = 0;
    // Says the text with the voice and speed set last. Each text carries a number: began and finished name it.
    // A Say or Stop ends the text being said; nothing more is told about that one.
    virtual void Say(int utterance, const QString& text) = 0;
    virtual void Stop() = 0;
    // The rate from -1 (slowest) to 1 (fastest), 0 the voice's own; it holds from the next Say on.
    virtual void SetRate(double rate) = 0;
    // One of the voices listed; it holds from the next Say on.
    virtual void SetVoice(const Voice& voice) = 0;

Q_SIGNALS:
    // The engine's voices, in the order the list shows them (OrderVoices).
    void voicesListed(const std::vector<Voice>& voices);
    // The sound of a text began, and it was all said.
    void began(int utterance);
    void finished(int utterance);
    void failed(SpeechFailure failure, const QString& detail);
};
