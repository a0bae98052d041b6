/*
 * Builds the about box as a fixed-size tool window: a logo label that fills the client area, with
 * a transparent version label on top of it. The constructor runs createControls and then
 * Form_Load, in that order, because Form_Load writes into the version label that createControls
 * creates. Form_Load replaces the placeholder title and version text with text built from the
 * application title and ThePlatform's facts, running each step through SkipOnFailure.
 */
#include "screens/frm_about.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>

#include "core/platform.h"
#include "core/skip_on_failure.h"
#include "core/twips.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_keys.h"
#include "core/ui/window_placement.h"
#include "resources/resource_names.h"
#include "screens/about_text.h"
#include "screens/fit_label.h"

frmAbout::frmAbout(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Qt deletes the form once it closes, so an about box lives only until its Escape shortcut or
    // close button is used.
    setAttribute(Qt::WA_DeleteOnClose);
    KeepOwnerShortcutsOut(this);
    createControls();
    Form_Load();
}

void frmAbout::createControls()
{
    setWindowTitle(QStringLiteral("  About MyApp"));
    setFixedSize(TwipsToPixels(6000), TwipsToPixels(3405));

    // The logo at its natural size from the top-left corner fills the client area exactly.
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("imgBackground"));
    background->setPixmap(QPixmap(LogoResource()));
    background->setGeometry(0, 0, TwipsToPixels(6000), TwipsToPixels(3405));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblVersion_ = new QLabel(QStringLiteral("Version"), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(TwipsRect(4920, 2040, 1125, 225));
    // Lets the logo behind the version label show through it.
    lblVersion_->setAttribute(Qt::WA_TranslucentBackground);
    QPalette black = lblVersion_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblVersion_->setPalette(black);
    lblVersion_->setWordWrap(false);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // primaryScreen can be null when no screen is known; the window is then left where Qt places
    // it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        MoveCentredOn(this, screen->availableGeometry());
    }
}

void frmAbout::Form_Load()
{
    SkipOnFailure([&] { setWindowTitle(ToQt(AboutCaption(kApplicationTitle))); });
    SkipOnFailure([&] {
        ApplicationFacts& facts = *ThePlatform().facts;
        const QString text = ToQt(AboutVersionText(facts.MajorVersion(), facts.MinorVersion(), facts.Revision()));
        lblVersion_->setText(text);
        lblVersion_->setAccessibleName(text);
        // The designed box is narrower than the text: it grows to the whole text, within the logo.
        FitLabelToText(lblVersion_, width() - 4);
    });
}
