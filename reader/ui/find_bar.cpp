/*
 * A find bar over a web page: typing, Enter and the arrow buttons ask the page to find the text,
 * and the page's findTextFinished result becomes the report through FindReport. Every search
 * passes through find, which also emits findAsked; Close clears the highlight and hands the focus
 * to the parent. The bar starts hidden, and showResult ignores results while it is hidden.
 */
#include "reader/ui/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEnginePage>

#include "core/ui/qt_text.h"
#include "reader/reading_comforts.h"

FindBar::FindBar(QWebEnginePage* page, QWidget* parent)
    : QWidget(parent), page_(page), txtFind_(new QLineEdit(this)), lblReport_(new QLabel(this)),
      cmdPrevious_(new QToolButton(this)), cmdNext_(new QToolButton(this)), cmdClose_(new QToolButton(this))
{
    setObjectName(QStringLiteral("findBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(QStringLiteral("&Find:"), this);
    label->setBuddy(txtFind_);
    txtFind_->setObjectName(QStringLiteral("txtFind"));
    txtFind_->setAccessibleName(QStringLiteral("Find in the page"));
    txtFind_->setClearButtonEnabled(true);
    // The clear button Qt adds has no name of its own.
    if (auto* clear = txtFind_->findChild<QToolButton*>()) {
        clear->setAccessibleName(QStringLiteral("Clear the find text"));
    }
    // Lets eventFilter see Enter, Shift+Enter and Esc in the text box before QLineEdit does.
    txtFind_->installEventFilter(this);
    lblReport_->setObjectName(QStringLiteral("lblFindReport"));
    // Wide enough for a four-digit report, so the label keeps its width as the count changes.
    lblReport_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000 of 0000")));
    cmdPrevious_->setObjectName(QStringLiteral("cmdFindPrevious"));
    cmdPrevious_->setArrowType(Qt::UpArrow);
    cmdPrevious_->setToolTip(QStringLiteral("Previous match (Shift+Enter)"));
    cmdPrevious_->setAccessibleName(QStringLiteral("Previous match"));
    cmdNext_->setObjectName(QStringLiteral("cmdFindNext"));
    cmdNext_->setArrowType(Qt::DownArrow);
    cmdNext_->setToolTip(QStringLiteral("Next match (Enter)"));
    cmdNext_->setAccessibleName(QStringLiteral("Next match"));
    cmdClose_->setObjectName(QStringLiteral("cmdFindClose"));
    cmdClose_->setText(QStringLiteral("\u2715"));
    cmdClose_->setToolTip(QStringLiteral("Close (Esc)"));
    cmdClose_->setAccessibleName(QStringLiteral("Close the find bar"));
    layout->addWidget(label);
    layout->addWidget(txtFind_, 1);
    layout->addWidget(cmdPrevious_);
    layout->addWidget(cmdNext_);
    layout->addWidget(lblReport_);
    layout->addWidget(cmdClose_);

    // Only the user's edits search at once, marked as typed; setText from code emits no
    // textEdited.
    connect(txtFind_, &QLineEdit::textEdited, this, [this] { find(false, true); });
    connect(cmdNext_, &QToolButton::clicked, this, [this] { find(false); });
    connect(cmdPrevious_, &QToolButton::clicked, this, [this] { find(true); });
    connect(cmdClose_, &QToolButton::clicked, this, &FindBar::Close);
    // Results arrive from the page after findText has returned.
    connect(page_, &QWebEnginePage::findTextFinished, this, &FindBar::showResult);
    hide();
}

void FindBar::PageShown()
{
    // Another page or section shown: the count is of its matches.
    if (!isHidden()) {
        find(false);
    }
}

void FindBar::Open()
{
    show();
    txtFind_->setFocus(Qt::ShortcutFocusReason);
    txtFind_->selectAll();
}

void FindBar::Close()
{
    page_->findText(QString()); // clears the highlight
    lblReport_->clear();
    hide();
    if (parentWidget() != nullptr) {
        parentWidget()->setFocus(Qt::OtherFocusReason);
    }
}

void FindBar::find(bool backward, bool typed)
{
    const QString text = txtFind_->text();
    Q_EMIT findAsked(text, backward, typed);
    // findAsked is emitted even for an empty text; then the highlight and the report are cleared
    // and no search is asked.
    if (text.isEmpty()) {
        page_->findText(QString());
        lblReport_->clear();
        return;
    }
    // Without FindBackward the page searches forward, so Enter steps to the next match.
    page_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void FindBar::showResult(const QWebEngineFindTextResult& result)
{
    if (isHidden()) {
        return; // a search of someone else's, or the clearing on close
    }
    // With the box emptied, the report is "" whatever the page counted.
    lblReport_->setText(ToQt(FindReport(result.activeMatch(), result.numberOfMatches(), !txtFind_->text().isEmpty())));
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtFind_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Shift picks the previous match; returning true keeps the key from QLineEdit.
            find(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
