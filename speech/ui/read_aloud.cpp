/*
 * Reading is a small state machine kept in state_. Start asks the page for the shown section's
 * text and, when no voices are known yet, asks the speaker to list them; both answers end in
 * beginIfReady, so speech begins with whichever comes last. Each sentence is lit and said under a
 * fresh utterance number, and reports with any other number are ignored. A finished sentence leads
 * to the next, and the last one asks the reader to show the next section, which ShownPageChanged
 * then reads. A watchdog timer turns a silent voice into a failure, and Stop clears all of this.
 */
#include "speech/ui/read_aloud.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <utility>

#include "core/platform.h"
#include "core/ui/qt_text.h"
#include "speech/read_aloud_rules.h"
#include "speech/ui/qt_speaker.h"

namespace {

// The bar goes at the bottom of the view's own layout, under the page and its find bar.
void PlaceUnder(QWidget* view, ReadAloudBar* bar)
{
    if (auto* layout = qobject_cast<QBoxLayout*>(view->layout())) {
        layout->addWidget(bar);
    }
}

QString SpokenOf(const std::vector<TextBlock>& blocks, const Sentence& sentence)
{
    const std::u16string spoken = SpokenText(blocks[sentence.block].text, sentence.span);
    return QString::fromUtf16(spoken.data(), static_cast<qsizetype>(spoken.size()));
}

} // namespace

// This object and the bar are both children of the view, so both go when the view does.
ReadAloud::ReadAloud(QWidget* view, SentencePage* page)
    : QObject(view), view_(view), bar_(new ReadAloudBar(view)), choices_(LoadReadAloudChoices())
{
    setObjectName(QStringLiteral("readAloud"));
    PlaceUnder(view, bar_);
    UsePage(page);
    bar_->ShowSpeed(choices_.speed);
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, &ReadAloud::watchdogFired);
    connect(bar_, &ReadAloudBar::playPauseClicked, this, &ReadAloud::playPause);
    connect(bar_, &ReadAloudBar::stopClicked, this, &ReadAloud::Stop);
    connect(bar_, &ReadAloudBar::previousClicked, this, &ReadAloud::previous);
    connect(bar_, &ReadAloudBar::nextClicked, this, &ReadAloud::next);
    connect(bar_, &ReadAloudBar::closeClicked, this, &ReadAloud::Close);
    connect(bar_, &ReadAloudBar::speedChosen, this, &ReadAloud::speedChosen);
    connect(bar_, &ReadAloudBar::voiceChosen, this, &ReadAloud::voiceChosen);
    // The reader window lives until the program ends: the voice stops, and its thread ends, when the program does.
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ReadAloud::shutDown);
    }
}

// This only stops the voice; a speaker owned by this object goes with it as a child.
ReadAloud::~ReadAloud()
{
    if (speaker_ != nullptr) {
        speaker_->Stop();
    }
}

// A speaker this object made is deleted here, ending its thread before the program ends; one with
// another parent is left alone. Its voice list goes too, so a later Start lists voices again.
void ReadAloud::shutDown()
{
    Stop();
    if (speaker_ != nullptr && speaker_->parent() == this) {
        delete std::exchange(speaker_, nullptr);
        voices_.clear();
        voiceSet_ = false;
    }
}

// speaker must not be null. The old speaker's reports are cut off, but it is not deleted here; the
// voice list is cleared, so the next Start asks the new speaker for its voices.
void ReadAloud::UseSpeaker(Speaker* speaker)
{
    if (speaker_ != nullptr) {
        disconnect(speaker_, nullptr, this, nullptr);
    }
    speaker_ = speaker;
    voices_.clear();
    voiceSet_ = false;
    if (speaker_->parent() == nullptr) {
        speaker_->setParent(this);
    }
    connect(speaker_, &Speaker::voicesListed, this, &ReadAloud::voicesListed);
    connect(speaker_, &Speaker::began, this, &ReadAloud::began);
    connect(speaker_, &Speaker::finished, this, &ReadAloud::finished);
    connect(speaker_, &Speaker::failed, this, &ReadAloud::failed);
}

void ReadAloud::UsePage(SentencePage* page)
{
    page_ = page;
    if (page_ != nullptr && page_->parent() == nullptr) {
        page_->setParent(this);
    }
}

void ReadAloud::SetShowNextSection(std::function<bool(int)> showNext)
{
    showNext_ = std::move(showNext);
}

Speaker* ReadAloud::speaker()
{
    if (speaker_ == nullptr) {
        UseSpeaker(new QtSpeaker(this));
    }
    return speaker_;
}

void ReadAloud::Toggle()
{
    if (state_ == ReadingState::Idle) {
        Start();
    } else {
        Close();
    }
}

void ReadAloud::Start()
{
    Stop();
    bar_->Open();
    if (!section_) {
        setState(ReadingState::Idle, QStringLiteral("Read aloud reads the book's sections."));
        return;
    }
    if (page_ == nullptr) {
        failed(SpeechFailure::PageUnreadable, QString());
        return;
    }
    setState(ReadingState::Starting,
             voices_.empty() ? QStringLiteral("Starting the voice\u2026") : QStringLiteral("Reading the page\u2026"));
    Speaker* voice = speaker();
    voice->SetRate(SpeechRate(choices_.speed));
    if (voices_.empty()) {
        voice->Prepare();
    } else if (!voiceSet_) {
        voicesListed(voices_);
    }
    readShownSection(*section_, ReadFrom::TopOfView);
}

void ReadAloud::Stop()
{
    // With utterance_ at 0, any late began or finished report from the speaker misses, since both
    // ignore 0 and any number but utterance_; a late section answer misses too, since the state is
    // Idle.
    watchdog_.stop();
    utterance_ = 0;
    turningTo_.reset();
    sectionReady_ = false;
    waitingForVoice_ = false;
    holding_ = false;
    if (speaker_ != nullptr) {
        speaker_->Stop();
    }
    if (page_ != nullptr) {
        page_->CancelRead();
        page_->ClearLight();
    }
    setState(ReadingState::Idle, QString());
}

void ReadAloud::Close()
{
    Stop();
    bar_->hide();
    if (!view_.isNull()) {
        view_->setFocus(Qt::OtherFocusReason);
    }
}

void ReadAloud::ShownPageChanged(std::optional<int> bookSection)
{
    section_ = bookSection;
    // Say reading turned from section 3: turningTo_ is 4, so ShownPageChanged(4) reads section 4
    // from its start, while 7 or nullopt stops reading. When idle, the state is set again
    // unchanged, only so the bar's Play button follows whether the new page can be read.
    if (state_ == ReadingState::Turning && turningTo_ && bookSection == turningTo_) {
        readShownSection(*bookSection, ReadFrom::SectionStart);
    } else if (state_ != ReadingState::Idle) {
        Stop();
        setState(ReadingState::Idle, QStringLiteral("Stopped: another page is shown."));
    } else {
        setState(state_, bar_->lblStatus()->text());
    }
    Q_EMIT readableChanged(readable());
}

void ReadAloud::readShownSection(int section, ReadFrom from)
{
    sectionReady_ = false;
    page_->ReadSection(section, from, [this](std::optional<SectionText> text) { sectionRead(std::move(text)); });
}

void ReadAloud::sectionRead(std::optional<SectionText> text)
{
    // Answers that come once reading is no longer starting or turning are dropped. current_ may
    // equal the number of sentences, which beginIfReady takes as nothing left to read here.
    if (state_ != ReadingState::Starting && state_ != ReadingState::Turning) {
        return;
    }
    if (!text) {
        failed(SpeechFailure::PageUnreadable, QString());
        return;
    }
    blocks_ = std::move(text->blocks);
    sentences_ = SentencesOfBlocks(blocks_);
    current_ = SentenceAt(sentences_, text->start);
    turningTo_.reset();
    sectionReady_ = true;
    beginIfReady();
}

void ReadAloud::voicesListed(const std::vector<Voice>& voices)
{
    // The list is kept and shown in any state, but a voice is chosen only while starting. When no
    // listed voice matches the kept choice, reading waits on waitingForVoice_ and the list opens
    // for the user; voiceChosen ends the wait.
    voices_ = voices;
    QStringList names;
    names.reserve(static_cast<qsizetype>(voices_.size()));
    for (const Voice& voice : voices_) {
        names << ToQt(voice.name);
    }
    const std::optional<std::size_t> chosen = ChosenVoice(voices_, choices_.voice);
    bar_->ShowVoices(names, chosen ? static_cast<int>(*chosen) : -1);
    if (state_ != ReadingState::Starting) {
        return;
    }
    if (!chosen) {
        waitingForVoice_ = true;
        bar_->ShowStatus(QStringLiteral("Choose a voice to read with."));
        ShowMessage(FailureMessage(SpeechFailure::NoBookVoice, std::string()), MessageIcon::Critical);
        bar_->OfferVoices();
        return;
    }
    speaker()->SetVoice(voices_[*chosen]);
    voiceSet_ = true;
    beginIfReady();
}

void ReadAloud::beginIfReady()
{
    // Both the section's text and the voice call this, so speech begins with whichever of them is
    // ready last.
    if (!sectionReady_ || !voiceSet_ || waitingForVoice_) {
        return;
    }
    if (current_ >= sentences_.size()) {
        goOnToNextSection(); // nothing more to read here: the view is past the section's text
        return;
    }
    // A Pause pressed while starting is taken here: the first sentence is lit and reading rests at
    // Paused; exchange also clears the hold.
    if (std::exchange(holding_, false)) {
        page_->Light(sentences_[current_]);
        setState(ReadingState::Paused, QStringLiteral("Paused at sentence %1 of %2")
                                           .arg(current_ + 1)
                                           .arg(static_cast<qsizetype>(sentences_.size())));
        return;
    }
    speakCurrent();
}

void ReadAloud::speakCurrent()
{
    const Sentence& sentence = sentences_[current_];
    page_->Light(sentence);
    // A new utterance number each time makes reports about any earlier sentence miss. The rate is
    // set every time, so a speed chosen meanwhile is heard. The watchdog first waits for the
    // sentence to begin, allowing longer until some sentence has begun once.
    utterance_ = ++lastUtterance_;
    begun_ = false;
    Speaker* voice = speaker();
    voice->SetRate(SpeechRate(choices_.speed));
    voice->Say(utterance_, SpokenOf(blocks_, sentence));
    setState(ReadingState::Speaking,
             QStringLiteral("Sentence %1 of %2").arg(current_ + 1).arg(static_cast<qsizetype>(sentences_.size())));
    watchdog_.start(static_cast<int>((begunOnce_ ? kStartLimitMs : kFirstStartLimitMs) * watchdogScale_));
}

void ReadAloud::began(int utterance)
{
    if (utterance == 0 || utterance != utterance_) {
        return;
    }
    begun_ = true;
    begunOnce_ = true;
    const Sentence& sentence = sentences_[current_];
    // Once the sentence has begun, the watchdog waits for its end, with a limit worked out from
    // the length of its span and the chosen speed.
    watchdog_.start(
        static_cast<int>(SpeakingLimitMs(sentence.span.end - sentence.span.begin, choices_.speed) * watchdogScale_));
}

void ReadAloud::finished(int utterance)
{
    // A sentence stopped by Pause or Stop moves nothing, since reading is no longer Speaking.
    if (utterance == 0 || utterance != utterance_ || state_ != ReadingState::Speaking) {
        return;
    }
    watchdog_.stop();
    utterance_ = 0;
    if (current_ + 1 < sentences_.size()) {
        ++current_;
        speakCurrent();
    } else {
        goOnToNextSection();
    }
}

void ReadAloud::goOnToNextSection()
{
    watchdog_.stop();
    utterance_ = 0;
    const int from = section_.value_or(-1);
    // turningTo_ and the Turning state are set before showNext_ runs: if it shows the section at
    // once, ShownPageChanged must already find them to read it. With no section known, from is -1
    // and reading ends.
    turningTo_ = from + 1;
    sectionReady_ = false;
    setState(ReadingState::Turning, QStringLiteral("On to the next section\u2026"));
    // The reader shows the next section as the contents do; ShownPageChanged then reads it.
    if (from < 0 || !showNext_ || !showNext_(from)) {
        Stop();
        setState(ReadingState::Idle, QStringLiteral("The end of the book."));
    }
}

void ReadAloud::playPause()
{
    switch (state_) {
    case ReadingState::Idle:
        Start();
        break;
    case ReadingState::Speaking:
        // Pausing is stopping: speech-dispatcher does not pause. Play says the sentence again.
        watchdog_.stop();
        utterance_ = 0;
        speaker()->Stop();
        setState(ReadingState::Paused, QStringLiteral("Paused at sentence %1 of %2")
                                           .arg(current_ + 1)
                                           .arg(static_cast<qsizetype>(sentences_.size())));
        break;
    case ReadingState::Paused:
        speakCurrent();
        break;
    case ReadingState::Starting:
    case ReadingState::Turning:
        // Paused before the first sentence of the page is ready: it is lit, and waits for Play.
        holding_ = !holding_;
        bar_->ShowHolding(holding_);
        break;
    }
}

void ReadAloud::previous()
{
    if (state_ != ReadingState::Speaking && state_ != ReadingState::Paused) {
        return;
    }
    // At the first sentence, Previous stays on it. While Paused only the light moves, and Play
    // then says that sentence.
    current_ = current_ > 0 ? current_ - 1 : 0;
    if (state_ == ReadingState::Speaking) {
        speaker()->Stop();
        speakCurrent();
    } else {
        page_->Light(sentences_[current_]);
    }
}

void ReadAloud::next()
{
    if (state_ != ReadingState::Speaking && state_ != ReadingState::Paused) {
        return;
    }
    // At the last sentence, Next turns to the next section while speaking and does nothing while
    // paused.
    if (current_ + 1 < sentences_.size()) {
        ++current_;
        if (state_ == ReadingState::Speaking) {
            speaker()->Stop();
            speakCurrent();
        } else {
            page_->Light(sentences_[current_]);
        }
    } else if (state_ == ReadingState::Speaking) {
        speaker()->Stop();
        goOnToNextSection();
    }
}

void ReadAloud::speedChosen(int speed)
{
    choices_.speed = speed;
    KeepReadAloudChoices(choices_);
    bar_->ShowSpeed(speed);
    if (state_ == ReadingState::Speaking) {
        // The sentence again at the new speed, so that the change is heard at once.
        speaker()->Stop();
        speakCurrent();
    }
}

void ReadAloud::voiceChosen(int index)
{
    // An index outside the list, such as -1, is ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= voices_.size()) {
        return;
    }
    choices_.voice = VoiceKey(voices_[static_cast<std::size_t>(index)]);
    KeepReadAloudChoices(choices_);
    speaker()->SetVoice(voices_[static_cast<std::size_t>(index)]);
    voiceSet_ = true;
    // A start that was waiting for this choice goes on; a sentence being said is said again in the
    // new voice.
    if (waitingForVoice_) {
        waitingForVoice_ = false;
        beginIfReady();
    } else if (state_ == ReadingState::Speaking) {
        speaker()->Stop();
        speakCurrent();
    }
}

void ReadAloud::failed(SpeechFailure failure, const QString& detail)
{
    Stop();
    const QString message = ToQt(FailureMessage(failure, FromQt(detail)));
    // The status gets only the message's first line, the text before the first CR LF, while the
    // dialog gets the whole message: "No voice" CR LF "Install one" leaves "No voice" in the
    // status.
    setState(ReadingState::Idle, message.section(QStringLiteral("\r\n"), 0, 0));
    ShowMessage(FromQt(message), MessageIcon::Critical);
}

void ReadAloud::watchdogFired()
{
    // The limit is shown in whole seconds, rounded up: an interval of 1500 ms reads as 2 s, and
    // 3000 ms as 3 s.
    const int seconds = (watchdog_.interval() + 999) / 1000;
    failed(SpeechFailure::Silent, begun_ ? QStringLiteral("a sentence began and did not end within %1 s").arg(seconds)
                                         : QStringLiteral("no sentence began within %1 s").arg(seconds));
}

void ReadAloud::setState(ReadingState state, const QString& status)
{
    state_ = state;
    // Each change of state also sets the bar's buttons, using whether the shown page can be read.
    bar_->ShowState(state_, readable());
    bar_->ShowStatus(status);
}
