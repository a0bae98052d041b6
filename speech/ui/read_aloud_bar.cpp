/*
 * Lays out the read-aloud bar and turns its controls into signals for ReadAloud: clicks on the
 * buttons, a speed once it is settled, and a voice when the user picks one. ReadAloud tells it
 * what to show through its Show methods; the ones that set the slider or the voice list block
 * those controls' signals, so what is shown is not reported back as a choice. The bar starts
 * hidden and appears with Open, or with OfferVoices when a voice must be chosen.
 */
#include "speech/ui/read_aloud_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QStringListModel>
#include <QStyle>
#include <QToolButton>

#include "core/ui/qt_text.h"
#include "speech/read_aloud_rules.h"

ReadAloudBar::ReadAloudBar(QWidget* parent)
    : QWidget(parent), cmdPlayPause_(button("cmdReadPlayPause", QStringLiteral("Play"), QStringLiteral("Play"))),
      cmdStop_(button("cmdReadStop", QStringLiteral("Stop"), QStringLiteral("Stop reading (Esc)"))),
      cmdPrevious_(button("cmdReadPrevious", QStringLiteral("Previous sentence"), QStringLiteral("Previous sentence"))),
      cmdNext_(button("cmdReadNext", QStringLiteral("Next sentence"), QStringLiteral("Next sentence"))),
      cmdClose_(button("cmdReadClose", QStringLiteral("Close the read-aloud bar"), QStringLiteral("Close (Esc)"))),
      sldSpeed_(new QSlider(Qt::Horizontal, this)), lblSpeed_(new QLabel(this)), cboVoice_(new QComboBox(this)),
      voices_(new QStringListModel(this)), lblStatus_(new QLabel(this))
{
    setObjectName(QStringLiteral("readAloudBar"));
    setAccessibleName(QStringLiteral("Read aloud"));
    cmdPlayPause_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    cmdStop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    cmdPrevious_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    cmdNext_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    // The close button shows a cross in place of an icon.
    cmdClose_->setText(QStringLiteral("\u2715"));

    auto* speedLabel = new QLabel(QStringLiteral("S&peed:"), this);
    speedLabel->setBuddy(sldSpeed_);
    sldSpeed_->setObjectName(QStringLiteral("sldReadSpeed"));
    sldSpeed_->setAccessibleName(QStringLiteral("Speed"));
    sldSpeed_->setRange(kSlowestSpeed, kFastestSpeed);
    // Page Up and Page Down move two steps, and ticks mark every fifth step.
    sldSpeed_->setPageStep(2);
    sldSpeed_->setTickPosition(QSlider::TicksBelow);
    sldSpeed_->setTickInterval(5);
    sldSpeed_->setFixedWidth(fontMetrics().averageCharWidth() * 14);
    lblSpeed_->setObjectName(QStringLiteral("lblReadSpeed"));
    // The label is at least as wide as the word "normal", so shorter speed texts do not narrow it.
    lblSpeed_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("normal")));

    auto* voiceLabel = new QLabel(QStringLiteral("V&oice:"), this);
    voiceLabel->setBuddy(cboVoice_);
    cboVoice_->setObjectName(QStringLiteral("cboReadVoice"));
    cboVoice_->setAccessibleName(QStringLiteral("Voice"));
    cboVoice_->setModel(voices_);
    cboVoice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboVoice_->setMinimumContentsLength(12);
    cboVoice_->setMaxVisibleItems(20);
    // This is shown while no voice is current, at index -1: before the list comes, or when no
    // listed voice matches.
    cboVoice_->setPlaceholderText(QStringLiteral("(listed when reading starts)"));
    lblStatus_->setObjectName(QStringLiteral("lblReadStatus"));
    lblStatus_->setAccessibleName(QStringLiteral("Reading aloud"));
    // The status gives up its room first when the view is narrow; the controls keep theirs.
    lblStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    for (QWidget* widget : {static_cast<QWidget*>(cmdPlayPause_), static_cast<QWidget*>(cmdStop_),
                            static_cast<QWidget*>(cmdPrevious_), static_cast<QWidget*>(cmdNext_)}) {
        layout->addWidget(widget);
    }
    layout->addSpacing(8);
    layout->addWidget(speedLabel);
    layout->addWidget(sldSpeed_);
    layout->addWidget(lblSpeed_);
    layout->addSpacing(8);
    layout->addWidget(voiceLabel);
    // The voice list and the status share the room left over equally.
    layout->addWidget(cboVoice_, 1);
    layout->addWidget(lblStatus_, 1);
    layout->addWidget(cmdClose_);

    connect(cmdPlayPause_, &QToolButton::clicked, this, &ReadAloudBar::playPauseClicked);
    connect(cmdStop_, &QToolButton::clicked, this, &ReadAloudBar::stopClicked);
    connect(cmdPrevious_, &QToolButton::clicked, this, &ReadAloudBar::previousClicked);
    connect(cmdNext_, &QToolButton::clicked, this, &ReadAloudBar::nextClicked);
    connect(cmdClose_, &QToolButton::clicked, this, &ReadAloudBar::closeClicked);
    // A drag tells its speed once, when the slider is let go; keys and clicks on the groove tell each step.
    connect(sldSpeed_, &QSlider::valueChanged, this, [this] {
        lblSpeed_->setText(ToQt(SpeedText(sldSpeed_->value())));
        // While the slider is held, only the label follows it.
        if (!sldSpeed_->isSliderDown()) {
            speedMoved();
        }
    });
    connect(sldSpeed_, &QSlider::sliderReleased, this, &ReadAloudBar::speedMoved);
    // activated fires only on the user's pick, not when ShowVoice sets the index.
    connect(cboVoice_, &QComboBox::activated, this, &ReadAloudBar::voiceChosen);
    // The bar starts at speed 0 until ReadAloud shows its own, with the buttons set as for an idle
    // page that cannot be read.
    ShowSpeed(0);
    ShowState(ReadingState::Idle, false);
    hide();
}

QToolButton* ReadAloudBar::button(const char* name, const QString& text, const QString& tip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(text);
    button->setToolTip(tip);
    button->setText(text);
    // Strong focus lets the buttons take focus by Tab and by click, so Space can work them.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

void ReadAloudBar::speedMoved()
{
    Q_EMIT speedChosen(sldSpeed_->value());
}

void ReadAloudBar::Open()
{
    show();
    // Focus goes to Play, so Space plays and pauses at once.
    cmdPlayPause_->setFocus(Qt::ShortcutFocusReason);
}

void ReadAloudBar::ShowState(ReadingState state, bool readable)
{
    const bool speaking = state == ReadingState::Speaking;
    const bool moving = state == ReadingState::Starting || state == ReadingState::Turning;
    // Play shows whenever no sentence is being said or awaited, and Pause otherwise. Off the
    // book's sections, Play stays usable only while reading is under way, so it can still pause.
    // Previous and Next need sentences, so they work only while speaking or paused.
    ShowHolding(!speaking && !moving);
    cmdPlayPause_->setEnabled(readable || state != ReadingState::Idle);
    cmdStop_->setEnabled(state != ReadingState::Idle);
    cmdPrevious_->setEnabled(speaking || state == ReadingState::Paused);
    cmdNext_->setEnabled(speaking || state == ReadingState::Paused);
}

void ReadAloudBar::ShowHolding(bool holding)
{
    cmdPlayPause_->setIcon(style()->standardIcon(holding ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause));
    cmdPlayPause_->setText(holding ? QStringLiteral("Play") : QStringLiteral("Pause"));
    // The accessible name and tooltip follow the button's text.
    cmdPlayPause_->setAccessibleName(cmdPlayPause_->text());
    cmdPlayPause_->setToolTip(cmdPlayPause_->text() + QStringLiteral(" (Space)"));
}

void ReadAloudBar::ShowStatus(const QString& text)
{
    lblStatus_->setText(text);
}

void ReadAloudBar::ShowSpeed(int speed)
{
    // The signals are blocked, so setting the value does not emit speedChosen; the label is set
    // here because the blocked valueChanged will not set it.
    const QSignalBlocker quiet(sldSpeed_);
    sldSpeed_->setValue(speed);
    lblSpeed_->setText(ToQt(SpeedText(speed)));
}

void ReadAloudBar::ShowVoices(const QStringList& names, int chosen)
{
    voices_->setStringList(names);
    // A chosen value of -1 leaves no voice current, so the placeholder shows.
    ShowVoice(chosen);
}

void ReadAloudBar::ShowVoice(int chosen)
{
    const QSignalBlocker quiet(cboVoice_);
    cboVoice_->setCurrentIndex(chosen);
}

void ReadAloudBar::OfferVoices()
{
    show();
    cboVoice_->setFocus(Qt::OtherFocusReason);
    // The list opens at once, so the choice ReadAloud is waiting for can be made.
    cboVoice_->showPopup();
}

void ReadAloudBar::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the bar, just as the close button does; other keys go on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        Q_EMIT closeClicked();
        return;
    }
    QWidget::keyPressEvent(event);
}
