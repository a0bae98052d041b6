/*
 * Shows one section of a book page as read-only rich text. ShowSection cuts the section's HTML out
 * of the file, converts it to UTF-8 and loads it, then puts the caret and scroll at a passage or
 * at the top. Passages are found through the anchor names in character formats. Extra selections
 * carry both the read-aloud light and the search-word marks, so setting either one replaces the
 * other. applyLook rebuilds palette, font and style sheet from theme_ and zoomPercent_, and runs
 * at construction, after each new section and on each colour or zoom change.
 */
#include "reader/ui/section_text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/ansi_codec.h"
#include "core/failure.h"
#include "core/store_file.h"
#include "core/ui/qt_text.h"
#include "search/section_html.h"

namespace {

// The book's body text size at 100 %, as the page sets it.
constexpr double kBasePointSize = 12.0;

// QColor::name() gives the "#rrggbb" form the style sheet takes; any alpha is dropped.
QString ColourName(Rgb colour)
{
    return QColor::fromRgb(static_cast<QRgb>(colour)).name();
}

} // namespace

SectionTextView::SectionTextView(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("txtSection"));
    setAccessibleName(QStringLiteral("Book text"));
    setAccessibleDescription(QStringLiteral("The text of the section chosen in the contents, read line by line"));
    setReadOnly(true);
    // A caret that moves by line and word, Shift selects, Ctrl+C copies; Tab and Return follow links.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Clicks only reach linkChosen through anchorClicked; the view never replaces its own content.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, &SectionTextView::linkChosen);
    applyLook();
}

void SectionTextView::ShowSection(const std::string& bookPath, int section, const std::optional<Passage>& passage)
{
    // Old light or word marks never carry over, even when the section stays the same.
    setExtraSelections({});
    // The file is read and parsed only when the file or section changes; the same section is only
    // repositioned.
    if (section_ != section || bookPath_ != bookPath) {
        section_ = section;
        bookPath_ = bookPath;
        QString html;
        std::optional<std::string> cut;
        // Through the reader's one reader of files: a named pipe in the book's place is refused, never waited on.
        try {
            // An absent file, or a Failure thrown while reading or cutting, leaves cut empty and
            // leads to the notice paragraph.
            if (const std::optional<std::string> bytes = ReadFileIfExists(bookPath)) {
                cut = SectionHtml(*bytes, section);
            }
        } catch (const Failure&) {
            cut.reset();
        }
        if (cut) {
            html = ToQt(AnsiToUtf8(*cut));
        } else {
            html = QStringLiteral("<p>This section cannot be shown: the book page does not hold it.</p>");
        }
        // Relative resources in the section's HTML are looked up in the book page's folder.
        setSearchPaths({QFileInfo(ToQt(bookPath)).absolutePath()});
        setHtml(html);
        applyLook();
    }
    // With no passage, or an anchor the section lacks, the caret and scroll go to the document's
    // start.
    if (!passage || !ShowPassage(*passage)) {
        QTextCursor top(document());
        setTextCursor(top);
        verticalScrollBar()->setValue(0);
    }
}

// Scans every fragment in order and returns the first whose format lists the name, so the cost
// grows with the section's length.
int SectionTextView::anchorPosition(const QString& name) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().anchorNames().contains(name)) {
                return fragment.position();
            }
        }
    }
    return -1;
}

bool SectionTextView::ShowPassage(const Passage& passage)
{
    const int at = anchorPosition(ToQt(passage.anchor));
    if (at < 0) {
        return false;
    }
    const QTextBlock block = document()->findBlock(at);
    // Negative charsIn counts as 0, and the clamp keeps the caret inside the block, since length()
    // includes the block separator. Example: anchor at 120 in a block at 100 of length 50 with
    // charsIn 10 gives inBlock 30; charsIn 100 gives 49.
    const int inBlock = std::clamp(at - block.position() + std::max(0, passage.charsIn), 0, block.length() - 1);
    QTextCursor caret(document());
    caret.setPosition(block.position() + inBlock);
    setTextCursor(caret);
    // The passage's line at the top, as the page shows it.
    const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block);
    double lineTop = 0;
    // An unlaid block has no lines, so the scroll falls back to the block's top.
    if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(inBlock);
        lineTop = line.isValid() ? line.y() : 0;
    }
    verticalScrollBar()->setValue(static_cast<int>(blockRect.y() + lineTop));
    return true;
}

std::optional<Passage> SectionTextView::PassageAtTop() const
{
    // The text position one pixel inside the viewport's top-left corner.
    const int top = cursorForPosition(QPoint(1, 1)).position();
    std::optional<Passage> found;
    // Keeps the last anchor at or before the top, so charsIn counts from that anchor's fragment
    // and can span blocks. Example: anchor fragment at 200, top at 260 gives charsIn 60.
    for (QTextBlock block = document()->begin(); block.isValid() && block.position() <= top; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Fragments past the top can hold no earlier anchor.
            if (!fragment.isValid() || fragment.position() > top) {
                break;
            }
            const QStringList names = fragment.charFormat().anchorNames();
            if (!names.isEmpty()) {
                found = Passage{FromQt(names.first()), top - fragment.position()};
            }
        }
    }
    return found;
}

SectionTextView::TextAt SectionTextView::ReadingStart() const
{
    QTextCursor from = textCursor();
    // A caret scrolled out of sight is ignored in favour of the view's top line.
    if (!viewport()->rect().intersects(cursorRect(from))) {
        from = cursorForPosition(QPoint(1, 1));
    }
    const QTextBlock block = from.block();
    return {block.text().toStdU16String(), static_cast<std::size_t>(std::max(0, from.position() - block.position()))};
}

bool SectionTextView::LightSpan(std::u16string_view blockText, TextSpan span)
{
    // Reading goes forward: the paragraph is looked for from the one lit last, round the section's end.
    const int blocks = document()->blockCount();
    // Tries each block at most once, starting at litBlock_ and wrapping. Example: with 10 blocks
    // and litBlock_ 8 it tries 8, 9, 0 … 7, so with repeated paragraph text the next match after
    // the last lit one wins.
    for (int step = 0; step < blocks; ++step) {
        const QTextBlock block = document()->findBlockByNumber((litBlock_ + step) % blocks);
        const std::u16string own = block.text().toStdU16String();
        if (!SameBlanksAside(own, blockText)) {
            continue;
        }
        litBlock_ = block.blockNumber();
        QTextCursor lit(document());
        // Turns span.begin, an offset into blockText, into an offset in this block's own text.
        lit.setPosition(block.position() + static_cast<int>(PositionBlanksAside(blockText, span.begin, own)));
        // To where the next sentence begins: the blanks between the two are lit with this one.
        lit.setPosition(block.position() + static_cast<int>(PositionBlanksAside(blockText, span.end, own)),
                        QTextCursor::KeepAnchor);
        // The light colour is derived from the theme's page background.
        const Rgb ground = ColoursOf(theme_).page.background;
        QTextEdit::ExtraSelection selection;
        selection.cursor = lit;
        selection.format.setBackground(QColor::fromRgb(static_cast<QRgb>(ReadAloudLight(ground))));
        setExtraSelections({selection});
        // In sight without moving the caret, which belongs to the user (and to a screen reader).
        QTextCursor first(document());
        first.setPosition(lit.selectionStart());
        const QRect top = cursorRect(first);
        if (!viewport()->rect().contains(top)) {
            // Scrolls so the span's first line lands a quarter of the viewport down. Example:
            // viewport height 400 and line top 900 scroll by 800, leaving the line at 100.
            verticalScrollBar()->setValue(verticalScrollBar()->value() + top.top() - viewport()->height() / 4);
        }
        return true;
    }
    // No block matched: litBlock_ and the current extra selections stay as they are.
    return false;
}

void SectionTextView::ClearLight()
{
    // Also removes any word marks, which share the extra selections.
    setExtraSelections({});
}

int SectionTextView::ScrollOffset() const
{
    return verticalScrollBar()->value();
}

void SectionTextView::SetColours(Theme resolved)
{
    theme_ = resolved;
    applyLook();
}

void SectionTextView::SetZoomPercent(int percent)
{
    zoomPercent_ = percent;
    applyLook();
}

void SectionTextView::applyLook()
{
    const PageColours& colours = ColoursOf(theme_).page;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(static_cast<QRgb>(colours.background)));
    palette.setColor(QPalette::Text, QColor::fromRgb(static_cast<QRgb>(colours.text)));
    palette.setColor(QPalette::Link, QColor::fromRgb(static_cast<QRgb>(colours.link)));
    setPalette(palette);
    QFont font = document()->defaultFont();
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
    // Example: zoom 150 gives an 18-point default font.
    font.setPointSizeF(kBasePointSize * zoomPercent_ / 100.0);
    document()->setDefaultFont(font);
    document()->setDefaultStyleSheet(QStringLiteral("body { color: %1; } h1, h2, h3, .Title, .term { color: %2; } "
                                                    "a { color: %3; } .byline, .motto { color: %4; }")
                                         .arg(ColourName(colours.text), ColourName(colours.heading),
                                              ColourName(colours.link), ColourName(colours.muted)));
}

bool SectionTextView::FindText(const QString& text, bool backward, bool typed)
{
    // An empty text drops the selection but keeps the caret where it was.
    if (text.isEmpty()) {
        QTextCursor caret = textCursor();
        caret.clearSelection();
        setTextCursor(caret);
        return false;
    }
    // No FindCaseSensitively flag is set, so matching ignores letter case.
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor from = textCursor();
    // Searching from a cursor with a selection starts after it (or before it, backward). Starting
    // at selectionStart lets a typed text match again where it stands: "ca" at 10–12 grows to
    // "cat", found at 10.
    if (typed || backward) {
        from.setPosition(textCursor().selectionStart());
    }
    QTextCursor match = document()->find(text, from, flags);
    // Wraps once from the document's start, or from its end when going backward.
    if (match.isNull()) {
        QTextCursor end(document());
        end.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        match = document()->find(text, end, flags);
    }
    if (match.isNull()) {
        return false;
    }
    setTextCursor(match);
    ensureCursorVisible();
    return true;
}

void SectionTextView::MarkWordAtCaret(const QString& word)
{
    QList<QTextEdit::ExtraSelection> marks;
    const QTextBlock block = textCursor().block();
    if (!word.isEmpty() && block.isValid()) {
        const PageColours& colours = ColoursOf(theme_).page;
        QTextCursor from(block);
        // Each search continues after the previous match and stops at the first one ending past
        // the caret's block; matching ignores letter case.
        for (QTextCursor match = document()->find(word, from);
             !match.isNull() && match.selectionEnd() <= block.position() + block.length();
             match = document()->find(word, match)) {
            QTextEdit::ExtraSelection mark;
            mark.cursor = match;
            mark.format.setBackground(QColor::fromRgb(static_cast<QRgb>(colours.hitBack)));
            mark.format.setForeground(QColor::fromRgb(static_cast<QRgb>(colours.hitText)));
            marks << mark;
        }
    }
    // An empty list removes the marks, and any read-aloud light as well.
    setExtraSelections(marks);
}
