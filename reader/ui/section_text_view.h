#pragma once
#include <QTextBrowser>
#include <optional>
#include <string>

#include "core/book_place.h"
#include "core/theme.h"
#include "speech/sentences.h"

// The text view: one section of the book as a read-only rich text, cut from the book page, with a keyboard
// caret. Screen readers read it line by line (the web view offers them names only). It has no history and
// opens no link itself: the links it is asked to follow go to the reader (linkChosen), which shows them
// through the web view behind it.
class SectionTextView final : public QTextBrowser {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SectionTextView)
public:
    explicit SectionTextView(QWidget* parent);

    // Shows the section of the book page at bookPath (read afresh: the page may have changed), at the
    // passage, or at the top. A section already shown only moves to the passage. A page that cannot be read,
    // or a section it does not have, shows a line saying so.
    void ShowSection(const std::string& bookPath, int section, const std::optional<Passage>& passage);
    // Puts the passage's line at the top, with the caret at its start; false when the section has no such anchor.
    bool ShowPassage(const Passage& passage);
    // The section shown, nullopt before any.
    std::optional<int> Section() const { return section_; }
    // The paragraph anchor and the characters into it of the first line shown (nullopt before the first anchor).
    std::optional<Passage> PassageAtTop() const;
    // The vertical scroll offset in pixels of this view.
    int ScrollOffset() const;

    // Selects the next (or previous) match of text from the caret, round the section's end; typed: the text
    // changed, so the match at the caret still counts. False when the section holds none.
    bool FindText(const QString& text, bool backward, bool typed);

    // Marks each match of word (any letter case) in the caret's paragraph, as a followed hit's word is marked in
    // the page; an empty word, or another section shown, takes the marks away.
    void MarkWordAtCaret(const QString& word);

    // Where reading aloud starts: the caret's paragraph while the caret is in sight, else the one at the top of
    // the view; its text and the place in it.
    struct TextAt {
        std::u16string text;
        std::size_t at = 0;
    };
    TextAt ReadingStart() const;
    // Lights span of the paragraph whose text is blockText (blanks aside: the page's text of it) and scrolls it
    // into sight, the caret left where it is; false when the section holds no such paragraph.
    bool LightSpan(std::u16string_view blockText, TextSpan span);
    void ClearLight();

    void SetColours(Theme resolved);
    void SetZoomPercent(int percent);

Q_SIGNALS:
    // A link in the text was chosen: its target, relative to the book page.
    void linkChosen(const QUrl& url);

private:
    void applyLook();
    // Where the anchor name stands in the document, or -1.
    int anchorPosition(const QString& name) const;

    std::optional<int> section_;
    std::string bookPath_;
    int litBlock_ = 0; // the paragraph lit last: the next sentence is looked for from there
    Theme theme_ = Theme::Book;
    int zoomPercent_ = 100;
};
