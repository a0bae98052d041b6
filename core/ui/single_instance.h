#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string>

class QLocalServer;
class QLockFile;
class QWidget;

// One running copy of the program per user and data folder, so that two copies never write the bookmark store
// over each other. The first start holds a lock file in the folder of the bookmark store and answers on a
// local socket named after that folder, in a folder only the user can enter (PrivateSocketPath); a later start
// asks it to bring its window to the front and ends. Only a socket file of the user's and a peer of the same
// user are believed, both ways. A copy that crashed leaves a stale lock, which the next start takes over.
class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)
public:
    enum class Start {
        First,           // this copy runs: it holds the folder and answers later starts
        AnotherRuns,     // the running copy was asked to come to the front: end this one
        AnotherIsSilent, // a running copy holds the folder but does not answer: the user was told; end
    };

    // bookmarkStore: the full path (UTF-8) of the bookmark store; its folder is the one guarded.
    explicit SingleInstance(const std::string& bookmarkStore, QObject* parent = nullptr);
    ~SingleInstance() override;

    Start Claim();

    // When a later start asks, the first of these windows that is visible comes to the front (the reader
    // window, else the splash while the reader is not shown yet).
    void setWindowsToShow(QList<QPointer<QWidget>> windows) { windows_ = std::move(windows); }

    // The socket's full path; empty when no private place for it was found (the guard then rests on the lock).
    QString serverName() const { return serverName_; }
    QString lockFilePath() const { return lockFilePath_; }

private:
    bool askRunningCopyToShow(int waitMs) const;
    void listen();
    void answer();
    void bringWindowToFront();

    QString lockFilePath_;
    QString serverName_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;
    QList<QPointer<QWidget>> windows_;
};

inline constexpr const char* kRunningCopySilentMessage =
    "The Vivode Raruvazudu is already running, but it does not answer.\r\n"
    "Close it, then start the program again.";

inline constexpr const char* kNoPrivateSocketFolderNotice =
    "No folder of yours alone for the reader's socket ($XDG_RUNTIME_DIR, or VivodeReader-<your user id> in the "
    "temporary folder, is someone else's or open to others): starting the reader again opens a second copy. "
    "Remove that folder.";
