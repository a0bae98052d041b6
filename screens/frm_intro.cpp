/*
 * Shows the splash screen: a scaled logo, the program version and an orange bar that grows by one
 * '|' per timer tick. The constructor builds the controls, which also starts Timer1, and then runs
 * Form_Load. Form_Load loads the reader window through the supplied loader, between two yields to
 * pending events. Timer1_Timer shares steps_, reader_ and closing_ with Form_Load. It grows the
 * bar until kSplashSteps ticks are counted, then shows the reader and closes the splash, which
 * deletes it.
 */
#include "screens/frm_intro.h"

#include "screens/fit_label.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "core/platform.h"
#include "core/skip_on_failure.h"
#include "core/twips.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_placement.h"
#include "core/version_text.h"
#include "resources/resource_names.h"
#include "screens/splash_steps.h"

namespace {

QFont LabelFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

} // namespace

frmIntro::frmIntro(QWidget* parent, ReaderLoader loadReader)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), loadReader_(std::move(loadReader))
{
    setObjectName(QStringLiteral("frmIntro"));
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    Form_Load();
}

void frmIntro::createControls()
{
    setFixedSize(TwipsToPixels(6030), TwipsToPixels(3435));
    setAccessibleName(QStringLiteral("The Vivode Raruvazudu is starting"));

    imgLogo_ = new QLabel(this);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setGeometry(0, 0, TwipsToPixels(6030), TwipsToPixels(3435));
    imgLogo_->setScaledContents(true);
    imgLogo_->setPixmap(QPixmap(LogoResource()));

    lblVersion_ = new QLabel(QStringLiteral("Version"), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(TwipsRect(4920, 2040, 1095, 255));
    lblVersion_->setFont(LabelFont());
    lblVersion_->setAttribute(Qt::WA_TranslucentBackground);

    lblBar_ = new QLabel(QString::fromLatin1(kSplashBarStart), this);
    lblBar_->setObjectName(QStringLiteral("lblBar"));
    lblBar_->setGeometry(TwipsRect(1320, 2640, 3495, 135));
    lblBar_->setFont(LabelFont());
    lblBar_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette orange = lblBar_->palette();
    orange.setColor(QPalette::WindowText, QColor(255, 128, 0));
    lblBar_->setPalette(orange);
    // The designed bar is 9 px tall: show the middle of the glyphs, as the designed label clips them.
    lblBar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setTimerType(Qt::PreciseTimer);
    // The timer starts here, before Form_Load runs, and Form_Load then replaces this interval.
    Timer1_->setInterval(EffectiveTimerInterval(10));
    connect(Timer1_, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
    Timer1_->start();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        MoveCentredOn(this, screen->availableGeometry());
    }
}

void frmIntro::Form_Load()
{
    SkipOnFailure([&] { steps_ = 0; });
    SkipOnFailure([&] { Timer1_->setInterval(EffectiveTimerInterval(1)); });
    SkipOnFailure([&] {
        lblVersion_->setText(ToQt(ProgramVersionText()));
        FitLabelToText(lblVersion_, width() - 4); // the whole text, clear of the logo's edge
    });
    SkipOnFailure([] { ThePlatform().yielder->Yield(); });
    SkipOnFailure([&] { reader_ = loadReader_(); });
    SkipOnFailure([] { ThePlatform().yielder->Yield(); });
}

void frmIntro::Timer1_Timer()
{
    // Once the closing path has begun, later ticks do nothing, so the reader is shown and the
    // splash closed only once.
    if (closing_) {
        return;
    }
    SkipOnFailure([] { ThePlatform().yielder->Yield(); });
    if (closing_) {
        return; // a tick that ran inside the yield already closed the splash
    }
    if (steps_ >= kSplashSteps) {
        closing_ = true;
        SkipOnFailure([&] {
            // reader_ is still null when Form_Load has not stored a reader, so the reader is
            // loaded here before it is shown.
            if (reader_ == nullptr) {
                reader_ = loadReader_();
            }
            reader_->show();
        });
        SkipOnFailure([&] {
            // Stopping the timer first keeps it from ticking into a form that close then deletes.
            Timer1_->stop();
            close();
        });
        return;
    }
    SkipOnFailure([&] {
        // The bar starts with seven '|', so tick n (n from 1 to 70) leaves 7 + n of them; once
        // steps_ is 70, the next tick takes the branch above.
        ++steps_;
        lblBar_->setText(lblBar_->text() + QLatin1Char('|'));
    });
}
