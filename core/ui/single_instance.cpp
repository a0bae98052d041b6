#include "core/ui/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

#include "core/platform.h"
#include "core/ui/qt_text.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");

// A running copy may still be starting (it holds the lock but does not listen yet): ask again for this long.
constexpr int kAnswerWaitMs = 10000;
constexpr int kRetryPauseMs = 100;
constexpr int kExchangeWaitMs = 2000;

QString UserName()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// The same folder, however it is spelled (links, "..", a trailing separator).
QString CanonicalFolder(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

} // namespace

SingleInstance::SingleInstance(const std::string& bookmarkStore, QObject* parent) : QObject(parent)
{
    const QString folder = CanonicalFolder(QFileInfo(ToQt(bookmarkStore)).absolutePath());
    lockFilePath_ = QDir(folder).filePath(QStringLiteral("VivodeReader.lock"));
    // Short and free of separators: a local server name becomes a socket file name.
    const QByteArray key = (UserName() + QLatin1Char('\n') + folder).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32);
    serverName_ = QStringLiteral("VivodeReader-") + QString::fromLatin1(hash);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::Claim()
{
    lock_ = std::make_unique<QLockFile>(lockFilePath_);
    lock_->setStaleLockTime(0); // a lock is stale only when its copy no longer runs, however long it ran
    if (lock_->tryLock(0)) {
        listen();
        return Start::First;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        if (askRunningCopyToShow(kAnswerWaitMs)) {
            return Start::AnotherRuns;
        }
        ShowMessage(kRunningCopySilentMessage, MessageIcon::Critical);
        return Start::AnotherIsSilent;
    }
    // No lock file can be made here (a read-only folder): only a copy that answers tells that one runs.
    lock_.reset();
    if (askRunningCopyToShow(0)) {
        return Start::AnotherRuns;
    }
    listen();
    return Start::First;
}

bool SingleInstance::askRunningCopyToShow(int waitMs) const
{
    const QDeadlineTimer deadline(waitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(serverName_);
        if (socket.waitForConnected(kExchangeWaitMs)) {
            socket.write(kShowRequest);
            if (socket.waitForBytesWritten(kExchangeWaitMs)) {
                QByteArray reply;
                while (!reply.endsWith('\n') && socket.waitForReadyRead(kExchangeWaitMs)) {
                    reply += socket.readAll();
                }
                if (reply == kShownAnswer) {
                    return true;
                }
            }
        }
        if (!deadline.hasExpired()) {
            QThread::msleep(kRetryPauseMs);
        }
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::listen()
{
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the folder: a server file left by a copy that crashed is stale.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) {
        return; // later starts will not find us; this copy still works
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kShowRequest) {
                socket->write(kShownAnswer);
                socket->flush();
                bringWindowToFront();
            }
            socket->disconnectFromServer();
        });
    }
}

void SingleInstance::bringWindowToFront()
{
    QWidget* shown = nullptr;
    for (const QPointer<QWidget>& window : std::as_const(windows_)) {
        if (window && window->isVisible()) {
            shown = window;
            break;
        }
    }
    // A reader window loaded later than it was named here is still one of the program's windows.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (shown == nullptr && window->isVisible() && window->isWindow() && window->parentWidget() == nullptr) {
            shown = window;
        }
    }
    if (shown != nullptr) {
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        shown->raise();
        shown->activateWindow();
    }
}
