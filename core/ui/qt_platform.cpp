/*
 * Implements the platform seams on Qt and the system: message boxes, the local clock, an event
 * pump, and facts about the installed program and its folders. InstallQtPlatform points
 * ThePlatform at function-local statics of each. It then prepares the writable folder and turns a
 * failure into a start notice. PrepareQtApplication sets what must be in place before the
 * QApplication exists: the sandbox switch, shared GL contexts, and the names that place the
 * settings and data folders.
 */
#include "core/ui/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <unistd.h>

#include "core/configuration.h"
#include "core/ui/qt_text.h"
#include "core/ui/start_notices.h"
#include "core/writable_folder.h"
#include "version.h"

MessageAnswer QtMessages::Show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons)
{
    // The box is parented to the active window, if there is one; its buttons are chosen below from
    // buttons.
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon, ToQt(title),
                    ToQt(text), QMessageBox::NoButton, QApplication::activeWindow());
    if (buttons == MessageButtons::YesNoCancel) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
    } else if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setObjectName(QStringLiteral("MessageBox"));
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Any other result of exec maps to the last button of the set shown: Cancel, No or OK.
    default:
        return buttons == MessageButtons::YesNoCancel ? MessageAnswer::Cancel
               : buttons == MessageButtons::YesNo     ? MessageAnswer::No
                                                      : MessageAnswer::OK;
    }
}

LocalDateTime QtClock::Now()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(),  now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

void QtYielder::Yield()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

std::string QtApplicationFacts::ApplicationPath()
{
    return FromQt(QCoreApplication::applicationDirPath());
}

int QtApplicationFacts::MajorVersion()
{
    return kVersionMajor;
}

int QtApplicationFacts::MinorVersion()
{
    return kVersionMinor;
}

int QtApplicationFacts::Revision()
{
    return kVersionRevision;
}

bool QtApplicationFacts::DataFolderWritable()
{
    // access with W_OK tests the real user's right to write the data folder beside the executable;
    // a missing folder also reads as not writable.
    const QByteArray dataFolder = QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/data"));
    return ::access(dataFolder.constData(), W_OK) == 0;
}

std::string QtApplicationFacts::UserDataPath()
{
    return FromQt(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void InstallQtPlatform()
{
    // Function-local statics live until exit, so the pointers kept in ThePlatform stay valid, and
    // a second call reuses the same objects.
    static QtMessages messages;
    static QtClock clock;
    static QtYielder yielder;
    static QtApplicationFacts facts;
    ThePlatform() = Platform{&messages, &clock, &yielder, &facts};
    // Reading goes on without the folder; the reader window says what cannot be kept.
    const std::string problem = PrepareWritableFolder(Configuration());
    if (!problem.empty()) {
        AddStartNotice(WritableFolderNotice(problem));
    }
}

void PrepareQtApplication()
{
    // The effective user id is checked, so a run with setuid root counts as root too.
    if (::geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The user's data folder is ~/.local/share/Vivode/The Vivode Raruvazudu (QStandardPaths::AppDataLocation).
    QCoreApplication::setOrganizationName(QStringLiteral("Vivode"));
    QCoreApplication::setApplicationName(QStringLiteral("The Vivode Raruvazudu"));
    // The menu entry's name, so that a Wayland dock ties the window to it (on X11 the window's class, the
    // application name, matches the entry's StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("vivode-reader"));
    QCoreApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
}
