/*
 * Wraps another SentencePage, forwarding each call to it and mirroring reading into the
 * SectionTextView that textShown_ returns at the time. ReadSection keeps the section's blocks so
 * that Light can find a sentence's paragraph text in the view. lit_ remembers the view holding the
 * light, so the light can be cleared after another view, or none, comes to be shown.
 */
#include "reader/ui/text_view_sentence_page.h"

#include "reader/ui/section_text_view.h"

TextViewSentencePage::TextViewSentencePage(SentencePage* page, std::function<SectionTextView*()> textShown,
                                           QObject* parent)
    : SentencePage(parent), page_(page), textShown_(std::move(textShown))
{
    // Qt's parent ownership deletes page_ along with this object.
    page_->setParent(this);
}

void TextViewSentencePage::ReadSection(int section, ReadFrom from, std::function<void(std::optional<SectionText>)> done)
{
    page_->ReadSection(section, from, [this, from, done = std::move(done)](std::optional<SectionText> text) {
        // Replaced on each answer, and emptied when no text came.
        blocks_ = text ? text->blocks : std::vector<TextBlock>{};
        SectionTextView* view = textShown_();
        if (text && view != nullptr && from == ReadFrom::TopOfView) {
            // The page behind does not scroll with the text view: the place is the text view's.
            const SectionTextView::TextAt start = view->ReadingStart();
            // When the view's text is not found among the blocks, the page's own start stays.
            if (const std::optional<TextPlace> place = PlaceOfBlockText(text->blocks, start.text, start.at)) {
                text->start = *place;
            }
        }
        done(std::move(text));
    });
}

void TextViewSentencePage::CancelRead()
{
    page_->CancelRead();
}

void TextViewSentencePage::Light(const Sentence& sentence)
{
    page_->Light(sentence);
    SectionTextView* view = textShown_();
    // The light leaves a view no longer shown; QPointer is null if that view was deleted.
    if (view != lit_ && !lit_.isNull()) {
        lit_->ClearLight();
    }
    lit_ = nullptr;
    // The index check keeps a sentence from a different section from reading past blocks_.
    if (view != nullptr && sentence.block < blocks_.size() &&
        view->LightSpan(blocks_[sentence.block].text, sentence.span)) {
        lit_ = view;
    }
}

void TextViewSentencePage::ClearLight()
{
    page_->ClearLight();
    if (!lit_.isNull()) {
        lit_->ClearLight();
    }
    lit_ = nullptr;
}
