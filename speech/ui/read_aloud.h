#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "speech/read_aloud_rules.h"
#include "speech/sentences.h"
#include "speech/ui/read_aloud_bar.h"
#include "speech/ui/read_aloud_settings.h"
#include "speech/ui/sentence_page.h"
#include "speech/voices.h"

class Speaker;
class QWidget;

// Reads the book aloud from the place on screen, sentence by sentence, each sentence lit while it is spoken, and
// goes on with the next section at a section's end. It holds the read-aloud bar, which it puts under the view.
class ReadAloud final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadAloud)
public:
    // Belongs to the view, and puts its bar under the view's page. page: the view's page, read and lit (nullptr:
    // no page can be read); it becomes a child of this object.
    ReadAloud(QWidget* view, SentencePage* page);
    ~ReadAloud() override;

    // The command: starts reading (at the selection, or the line at the top of the view), or stops and closes
    // the bar when reading.
    void Toggle();
    void Start();
    // Stops the voice and takes the light away; the bar stays.
    void Stop();
    // Stops, hides the bar and gives the focus back to the view.
    void Close();

    // The page the view shows now: a section of the book, or nullopt for any other page. Reading stops when
    // another page is shown, except the next section that reading itself asked for.
    void ShownPageChanged(std::optional<int> bookSection);
    // Shows the section after the one given, as choosing it in the contents does; false at the book's end.
    void SetShowNextSection(std::function<bool(int section)> showNext);

    // The speaker and the page; the tests put fakes here (one without a parent becomes this object's child). The
    // real speaker is made on first use.
    void UseSpeaker(Speaker* speaker);
    void UsePage(SentencePage* page);
    // Scales the watchdog's limits (the tests make them short).
    void SetWatchdogScale(double scale) { watchdogScale_ = scale; }

    ReadAloudBar* bar() const { return bar_; }
    ReadingState state() const { return state_; }
    bool readable() const { return section_.has_value(); }

Q_SIGNALS:
    // Whether the page shown can be read: the command is enabled on the book's sections only.
    void readableChanged(bool readable);

private:
    Speaker* speaker();
    void shutDown();
    void playPause();
    void previous();
    void next();
    void speedChosen(int speed);
    void voiceChosen(int index);

    void readShownSection(int section, ReadFrom from);
    void sectionRead(std::optional<SectionText> text);
    void voicesListed(const std::vector<Voice>& voices);
    void beginIfReady();
    void speakCurrent();
    void began(int utterance);
    void finished(int utterance);
    void goOnToNextSection();
    void failed(SpeechFailure failure, const QString& detail);
    void watchdogFired();
    void setState(ReadingState state, const QString& status);

    QPointer<QWidget> view_;
    ReadAloudBar* bar_;
    SentencePage* page_ = nullptr;
    Speaker* speaker_ = nullptr;
    std::function<bool(int)> showNext_;
    ReadAloudChoices choices_;

    ReadingState state_ = ReadingState::Idle;
    std::optional<int> section_;      // the book's section shown, if one is
    std::optional<int> turningTo_;    // the section reading goes on with, while it is being shown
    bool sectionReady_ = false;       // the sentences of the shown section are read
    std::vector<TextBlock> blocks_;   // the shown section's text
    std::vector<Sentence> sentences_; // and its sentences
    std::size_t current_ = 0;         // the sentence spoken, or to speak on Play

    std::vector<Voice> voices_; // as listed, once the engine has started
    bool voiceSet_ = false;     // a voice is chosen and set
    bool waitingForVoice_ = false;
    bool holding_ = false; // paused before the first sentence was ready
    int utterance_ = 0;    // the number of the text being said; 0 when none
    int lastUtterance_ = 0;
    bool begunOnce_ = false;
    bool begun_ = false;
    QTimer watchdog_;
    double watchdogScale_ = 1.0;
};
