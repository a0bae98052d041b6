#include "speech/ui/speech_worker.h"

#include <QLocale>
#include <QTextToSpeech>

#include "core/ui/qt_text.h"

namespace {

// Qt's engine on speech-dispatcher. The flite engine fails on ordinary sentences ("Audio streaming error"): it
// is never used.
const QString kEngine = QStringLiteral("speechd");

} // namespace

SpeechWorker::SpeechWorker(SpeechReports reports) : reports_(std::move(reports)) {}

SpeechWorker::~SpeechWorker()
{
    if (engine_) {
        engine_->stop();
    }
}

void SpeechWorker::prepare()
{
    // A second Prepare (reading started again while the engine was starting) is answered too.
    if (engine_) {
        reports_.voicesListed(listed_);
    } else {
        static_cast<void>(ensureEngine());
    }
}

bool SpeechWorker::ensureEngine()
{
    if (engine_) {
        return true;
    }
    if (!QTextToSpeech::availableEngines().contains(kEngine)) {
        reports_.failed(SpeechFailure::NoEngine, QString());
        return false;
    }
    auto engine = std::make_unique<QTextToSpeech>(kEngine);
    if (engine->state() == QTextToSpeech::Error) {
        const SpeechFailure failure = engine->errorReason() == QTextToSpeech::ErrorReason::Initialization
                                          ? SpeechFailure::NoService
                                          : SpeechFailure::NoSynthesizer;
        reports_.failed(failure, engine->errorString());
        return false;
    }
    engine_ = std::move(engine);
    connect(engine_.get(), &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { engineStateChanged(state); });
    listVoices();
    if (voices_.isEmpty()) {
        engine_.reset();
        reports_.failed(SpeechFailure::NoSynthesizer, QString());
        return false;
    }
    return true;
}

void SpeechWorker::listVoices()
{
    // availableVoices() lists the current locale's voices only: every locale is visited.
    std::vector<Voice> listed;
    for (const QLocale& locale : engine_->availableLocales()) {
        engine_->setLocale(locale);
        for (const QVoice& voice : engine_->availableVoices()) {
            const Voice entry{FromQt(voice.name()), FromQt(locale.name())};
            voices_.insert(ToQt(VoiceKey(entry)), voice);
            listed.push_back(entry);
        }
    }
    // In the C locale the engine's default voice is not English: the book's language until a voice is chosen.
    engine_->setLocale(QLocale(QLocale::English));
    appliedVoice_.clear();
    listed_ = OrderVoices(std::move(listed), FromQt(QLocale::system().name()));
    reports_.voicesListed(listed_);
}

void SpeechWorker::say(int utterance, const QString& text)
{
    if (!ensureEngine()) {
        return;
    }
    applyVoice();
    engine_->setRate(rate_);
    pending_ = utterance;
    speaking_ = 0;
    engine_->say(text);
    if (engine_->state() == QTextToSpeech::Error) {
        pending_ = 0;
        reports_.failed(SpeechFailure::EngineError, engine_->errorString());
    }
}

void SpeechWorker::stop()
{
    pending_ = 0;
    speaking_ = 0;
    // pause() does not pause on speech-dispatcher (the sound goes on and Ready never comes): pausing is stopping,
    // and resuming says the sentence again.
    if (engine_) {
        engine_->stop();
    }
}

void SpeechWorker::setRate(double rate)
{
    rate_ = rate;
}

void SpeechWorker::setVoice(const Voice& voice)
{
    wantedVoice_ = ToQt(VoiceKey(voice));
}

void SpeechWorker::applyVoice()
{
    if (wantedVoice_ == appliedVoice_) {
        return;
    }
    const auto found = voices_.constFind(wantedVoice_);
    if (found == voices_.cend()) {
        return;
    }
    engine_->setLocale(found->locale());
    engine_->setVoice(*found);
    appliedVoice_ = wantedVoice_;
}

void SpeechWorker::engineStateChanged(int state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        if (pending_ != 0) {
            speaking_ = std::exchange(pending_, 0);
            reports_.began(speaking_);
        }
        break;
    case QTextToSpeech::Ready:
        // The Ready of a stopped text comes before the next one begins: only a text that began finishes.
        if (speaking_ != 0) {
            reports_.finished(std::exchange(speaking_, 0));
        }
        break;
    case QTextToSpeech::Error:
        if (pending_ != 0 || speaking_ != 0) {
            pending_ = speaking_ = 0;
            reports_.failed(SpeechFailure::EngineError, engine_->errorString());
        }
        break;
    default:
        break;
    }
}
