#include "core/ui/single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

#include "core/platform.h"
#include "core/private_socket.h"
#include "core/regular_file.h"
#include "core/ui/qt_text.h"
#include "core/ui/start_notices.h"

#include <unistd.h>

namespace {

const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");

// A running copy may still be starting (it holds the lock but does not listen yet): ask again for this long.
constexpr int kAnswerWaitMs = 10000;
constexpr int kRetryPauseMs = 100;
constexpr int kExchangeWaitMs = 2000;

QString UserName()
{
    return QString::number(::getuid());
}

// Whether the other end of a connected socket runs as this user: an answer or a request from anyone else is
// not believed.
bool PeerIsThisUser(const QLocalSocket& socket)
{
    const std::optional<unsigned> peer = PeerUserOf(static_cast<int>(socket.socketDescriptor()));
    return peer && *peer == ::getuid();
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
    // A full path in a folder of the user's own: a bare name would make the socket in the shared /tmp.
    const std::optional<std::string> path =
        PrivateSocketPath(FromQt(qEnvironmentVariable("XDG_RUNTIME_DIR")), FromQt(qEnvironmentVariable("TMPDIR")),
                          ::getuid(), "VivodeReader-" + hash.toStdString());
    if (path) {
        serverName_ = ToQt(*path);
    } else {
        AddStartNotice(kNoPrivateSocketFolderNotice);
    }
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::Claim()
{
    // A named pipe or a folder in the lock's place would hang or fail the lock: run without it, and say so.
    if (const std::string refusal = RegularFileRefusal(FromQt(lockFilePath_)); !refusal.empty()) {
        AddStartNotice(refusal + " (remove it: until then a second copy of the reader may start on these bookmarks)");
        if (askRunningCopyToShow(0)) {
            return Start::AnotherRuns;
        }
        listen();
        return Start::First;
    }
    lock_ = std::make_unique<QLockFile>(lockFilePath_);
    lock_->setStaleLockTime(0); // a lock is stale only when its copy no longer runs, however long it ran
    if (lock_->tryLock(0)) {
        QFile::setPermissions(lockFilePath_, QFile::ReadOwner | QFile::WriteOwner); // like every file of ours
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
    if (serverName_.isEmpty()) {
        return false; // no private place for the socket: no answer can be believed
    }
    const QDeadlineTimer deadline(waitMs);
    do {
        QLocalSocket socket;
        // Only a socket of our own is asked; anything else at its path is not ours to believe.
        if (TrustedSocketFile(FactsOf(FromQt(serverName_)), ::getuid())) {
            socket.connectToServer(serverName_);
        }
        if (socket.waitForConnected(kExchangeWaitMs) && PeerIsThisUser(socket)) {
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
    if (serverName_.isEmpty()) {
        return; // later starts will not find us; this copy still works
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the folder: a server file left by a copy that crashed is stale.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_)) {
        // Later starts will not find us; this copy still works.
        AddStartNotice("The reader cannot listen for a second start (" + FromQt(server_->errorString()) +
                       "): starting it again opens a second copy.");
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(*socket)) {
            socket->disconnectFromServer(); // another user may not move our window
            continue;
        }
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
