/*
 * Builds the reader window's status bar: date and time panels refreshed every second, a title
 * panel with the program's icon, and a notice panel. Notices are stored per kind in notices_, and
 * each change rebuilds the panel's single line; the panel hides when no notice is left.
 */
#include "reader/ui/reader_status_bar.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

#include "core/date_text.h"
#include "core/twips.h"
#include "core/ui/qt_text.h"
#include "reader/ui/notice_label.h"

namespace {

// 1440 twips make one inch; dividing by kTwipsPerPixel gives the panels' minimum width in pixels.
constexpr int kPanelMinimumTwips = 1440;

// The template lets the message panel be a NoticeLabel, which Announce needs, while the others are
// plain QLabels.
template <typename Label = QLabel> Label* MakePanel(const QString& name, Qt::Alignment alignment)
{
    auto* panel = new Label;
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setMinimumWidth(kPanelMinimumTwips / kTwipsPerPixel);
    return panel;
}

} // namespace

ReaderStatusBar::ReaderStatusBar(QWidget* parent)
    : QStatusBar(parent), datePanel_(MakePanel(QStringLiteral("barDate"), Qt::AlignHCenter)),
      timePanel_(MakePanel(QStringLiteral("barTime"), Qt::AlignHCenter)), titlePanel_(nullptr),
      messagePanel_(MakePanel<NoticeLabel>(QStringLiteral("barMessage"), Qt::AlignLeft)), clockTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);

    // The title panel shows the program's icon before its text.
    auto* titleFrame = new QFrame;
    titleFrame->setObjectName(QStringLiteral("barTitle"));
    titleFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    titleFrame->setMinimumWidth(kPanelMinimumTwips / kTwipsPerPixel);
    auto* row = new QHBoxLayout(titleFrame);
    row->setContentsMargins(3, 0, 3, 0);
    row->setSpacing(4);
    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("barTitleIcon"));
    icon->setPixmap(QApplication::windowIcon().pixmap(16, 16));
    // Made here rather than in the initialiser list because it sits inside titleFrame's layout,
    // next to the icon.
    titlePanel_ = new QLabel;
    titlePanel_->setObjectName(QStringLiteral("barTitleText"));
    titlePanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text, so a title containing "<" is never read as markup.
    titlePanel_->setTextFormat(Qt::PlainText);
    row->addWidget(icon);
    row->addWidget(titlePanel_, 1);

    addWidget(datePanel_);
    addWidget(timePanel_);
    addWidget(titleFrame, 1);
    messagePanel_->setTextFormat(Qt::PlainText);
    messagePanel_->hide();
    addWidget(messagePanel_, 1);

    // Filled once at once, so the date and time are not blank for the timer's first second.
    UpdateClock();
    connect(clockTimer_, &QTimer::timeout, this, &ReaderStatusBar::UpdateClock);
    clockTimer_->start(1000);
}

// 1 is the date and 2 the time; any other number, 0 included, gives the title.
QString ReaderStatusBar::PanelText(int panel) const
{
    switch (panel) {
    case 1:
        return datePanel_->text();
    case 2:
        return timePanel_->text();
    default:
        return titlePanel_->text();
    }
}

void ReaderStatusBar::SetTitle(const QString& text)
{
    titlePanel_->setText(text);
    // Kept equal to the text, so screen readers announce what is shown.
    titlePanel_->setAccessibleName(text);
}

void ReaderStatusBar::SetNotice(Notice kind, const QString& text)
{
    // An empty text clears that kind's notice; any other text replaces it.
    if (text.isEmpty())
        notices_.remove(kind);
    else
        notices_.insert(kind, text);
    // Notices are joined in notices_'s own order, with a middle dot between them.
    const QString shown = QStringList(notices_.values()).join(QStringLiteral("  \u00b7  "));
    messagePanel_->setText(shown);
    messagePanel_->setAccessibleName(shown);
    messagePanel_->setVisible(!shown.isEmpty());
}

void ReaderStatusBar::Announce()
{
    messagePanel_->Announce();
}

QString ReaderStatusBar::MessageText() const
{
    return messagePanel_->text();
}

void ReaderStatusBar::UpdateClock()
{
    // Now is read once, so the date and time panels always show the same moment, even across
    // midnight.
    const LocalDateTime now = ThePlatform().clock->Now();
    datePanel_->setText(ToQt(StatusDateText(now)));
    timePanel_->setText(ToQt(StatusTimeText(now)));
}
