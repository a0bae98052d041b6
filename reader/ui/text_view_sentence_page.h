#pragma once
#include <QPointer>
#include <functional>
#include <vector>

#include "speech/ui/sentence_page.h"

class SectionTextView;

// Read aloud while the text view stands over the page: the sentences are the page's own (its script splits them,
// as when the page is shown), reading starts at the text view's caret (or the top of its view), and the sentence
// spoken is lit in the text view as well as in the page behind it.
class TextViewSentencePage final : public SentencePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextViewSentencePage)
public:
    // page: the web view's page, which becomes this object's child. textShown: the text view while it stands
    // over the page, nullptr while the page shows.
    TextViewSentencePage(SentencePage* page, std::function<SectionTextView*()> textShown, QObject* parent = nullptr);

    void ReadSection(int section, ReadFrom from, std::function<void(std::optional<SectionText>)> done) override;
    void CancelRead() override;
    void Light(const Sentence& sentence) override;
    void ClearLight() override;

private:
    SentencePage* page_;
    std::function<SectionTextView*()> textShown_;
    std::vector<TextBlock> blocks_; // of the section read last
    QPointer<SectionTextView> lit_; // the text view that holds the light, if one does
};
