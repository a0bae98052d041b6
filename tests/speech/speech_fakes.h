#pragma once
#include <QString>
#include <QStringList>
#include <QTimer>
#include <map>
#include <optional>

#include "speech/ui/sentence_page.h"
#include "speech/ui/speaker.h"

// A speaker that says nothing aloud: it records what it was asked, answers like the real one (later, from the
// event loop) and finishes a text when the test says so, or at once for the next finishAtOnce texts.
class FakeSpeaker final : public Speaker {
public:
    void Prepare() override
    {
        ++prepared;
        QTimer::singleShot(0, this, [this] {
            if (failPrepare) {
                Q_EMIT failed(*failPrepare, QStringLiteral("the engine's own words"));
            } else {
                Q_EMIT voicesListed(voices);
            }
        });
    }
    void Say(int utterance, const QString& text) override
    {
        said << text;
        saying = utterance;
        if (silent) {
            return;
        }
        QTimer::singleShot(0, this, [this, utterance] {
            if (saying == utterance) {
                Q_EMIT began(utterance);
                if (finishAtOnce > 0) {
                    --finishAtOnce;
                    Finish();
                }
            }
        });
    }
    void Stop() override
    {
        ++stops;
        saying = 0;
    }
    void SetRate(double value) override { rate = value; }
    void SetVoice(const Voice& value) override { voice = value; }

    // The text being said is all said.
    void Finish()
    {
        const int utterance = std::exchange(saying, 0);
        if (utterance != 0) {
            Q_EMIT finished(utterance);
        }
    }

    std::vector<Voice> voices = {{"English (Great Britain)", "en_GB"}, {"German", "de_DE"}};
    std::optional<SpeechFailure> failPrepare;
    bool silent = false; // never begins
    int finishAtOnce = 0;
    QStringList said;
    int saying = 0; // the utterance being said, 0 when none
    int prepared = 0;
    int stops = 0;
    double rate = 0;
    std::optional<Voice> voice;
};

// The book's sections as blocks of text with their pieces; it answers a read once it shows the section asked for.
class FakeSentencePage final : public SentencePage {
public:
    void ReadSection(int section, ReadFrom from, std::function<void(std::optional<SectionText>)> done) override
    {
        asked = section;
        askedFrom = from;
        done_ = std::move(done);
        QTimer::singleShot(0, this, [this] { answer(); });
    }
    void CancelRead() override { done_ = nullptr; }
    void Light(const Sentence& sentence) override
    {
        const std::u16string& text = sections.at(asked)[sentence.block].text;
        const std::u16string_view span =
            std::u16string_view(text).substr(sentence.span.begin, sentence.span.end - sentence.span.begin);
        lit = QString::fromUtf16(span.data(), static_cast<qsizetype>(span.size()));
        lights << lit;
    }
    void ClearLight() override { lit.clear(); }

    // The page now shows this section: a read waiting for it is answered.
    void Show(int section)
    {
        shown = section;
        answer();
    }

    std::map<int, std::vector<TextBlock>> sections;
    int shown = 0;
    TextPlace start;          // the place at the selection or the top of the view
    bool givesNoText = false; // answers nullopt, as a page that never showed the section
    int asked = -1;
    ReadFrom askedFrom = ReadFrom::SectionStart;
    QString lit;
    QStringList lights;

private:
    void answer()
    {
        if (!done_ || (shown != asked && !givesNoText)) {
            return;
        }
        auto done = std::exchange(done_, nullptr);
        if (givesNoText || !sections.contains(asked)) {
            done(std::nullopt);
            return;
        }
        done(SectionText{sections.at(asked), askedFrom == ReadFrom::TopOfView ? start : TextPlace{}});
    }

    std::function<void(std::optional<SectionText>)> done_;
};

// A block from its pieces, as a segmenter gives them.
inline TextBlock BlockOf(const QStringList& pieces)
{
    TextBlock block;
    for (const QString& piece : pieces) {
        block.pieceStarts.push_back(block.text.size());
        block.text += piece.toStdU16String();
    }
    return block;
}
