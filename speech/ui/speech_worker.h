#pragma once
#include <QHash>
#include <QObject>
#include <QVoice>
#include <functional>
#include <memory>

#include "speech/read_aloud_rules.h"
#include "speech/voices.h"

class QTextToSpeech;

// What the worker tells the speaker; each call is run on the speaker's own thread.
struct SpeechReports {
    std::function<void(std::vector<Voice>)> voicesListed;
    std::function<void(int)> began;
    std::function<void(int)> finished;
    std::function<void(SpeechFailure, QString)> failed;
};

// Lives in the speaker's thread and owns the QTextToSpeech there: making it blocks for a second or two while it
// lists its voices, and the window must not wait for that.
class SpeechWorker final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SpeechWorker)
public:
    explicit SpeechWorker(SpeechReports reports);
    ~SpeechWorker() override;

    void prepare();
    void say(int utterance, const QString& text);
    void stop();
    void setRate(double rate);
    void setVoice(const Voice& voice);

private:
    // Makes the engine on first use; false (and told) when it cannot speak.
    bool ensureEngine();
    void listVoices();
    void applyVoice();
    void engineStateChanged(int state);

    SpeechReports reports_;
    std::unique_ptr<QTextToSpeech> engine_;
    QHash<QString, QVoice> voices_; // by VoiceKey
    std::vector<Voice> listed_;     // in the list's order
    QString wantedVoice_;           // VoiceKey of the voice to say the next text with
    QString appliedVoice_;
    double rate_ = 0;
    int pending_ = 0;  // said, not begun yet
    int speaking_ = 0; // begun, not finished yet
};
