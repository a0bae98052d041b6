#include "reader/ui/page_scheme.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <algorithm>
#include <atomic>
#include <sys/stat.h>
#include <unistd.h>

#include "core/book_place.h"
#include "core/failure.h"
#include "core/regular_file.h"
#include "core/ui/qt_text.h"

namespace {

QByteArray SchemeName()
{
    return QByteArray(kPageScheme.data(), static_cast<qsizetype>(kPageScheme.size()));
}

// What the parser gets at once: the head and the first screens of text.
constexpr qint64 kFirstPiece = 32 * 1024;
// The rest follows a moment later, half a megabyte a turn: the parser runs out of text after the first piece
// and the page paints, and no later piece keeps it from painting again for long. A page of tens of MB still
// arrives well before the parser has worked through it. (Tried on a 12 MB results page: a first piece of
// 16-64 KB, a pause of 4-40 ms, pieces of 256 KB-1 MB; this painted its first hits soonest and steadiest.)
constexpr int kFirstPauseMs = 8;
constexpr qint64 kLaterPiece = 512 * 1024;
constexpr int kTurnMs = 4;

// A file handed out in pieces. The engine reads the device on a thread of its own and, whenever a read
// answers nothing, waits for readyRead: the counts are atomic, and every piece let go is told.
class PacedFile final : public QIODevice {
public:
    PacedFile(int descriptor, qint64 size, QObject* parent) : QIODevice(parent), size_(size)
    {
        file_.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        released_ = std::min(size_, kFirstPiece);
        // Unbuffered: what the engine has been handed is exactly what it has read.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        QObject::connect(&pacer_, &QTimer::timeout, this, [this] {
            released_ = std::min(size_, released_ + kLaterPiece);
            pacer_.setInterval(kTurnMs);
            if (released_ >= size_) {
                pacer_.stop();
            }
            Q_EMIT readyRead();
        });
        if (released_ < size_) {
            pacer_.start(kFirstPauseMs);
        }
    }

    bool isSequential() const override { return true; }
    qint64 size() const override { return size_; }
    qint64 bytesAvailable() const override { return released_ - delivered_; }
    bool atEnd() const override { return delivered_ >= size_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (failed_) {
            return -1;
        }
        const qint64 wanted = std::min(maxSize, released_ - delivered_);
        if (wanted <= 0) {
            return delivered_ >= size_ ? -1 : 0;
        }
        const qint64 read = file_.read(data, wanted);
        if (read <= 0) {
            // Cut short under us (the file was truncated in place): the load fails rather than waiting for
            // bytes that will never come.
            failed_ = true;
            return -1;
        }
        delivered_ += read;
        return read;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    QFile file_; // read on the engine's thread only
    const qint64 size_;
    std::atomic<qint64> released_{0};
    std::atomic<qint64> delivered_{0};
    std::atomic<bool> failed_{false};
    QTimer pacer_;
};

class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    PageSchemeHandler(Configuration config, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), config_(std::move(config))
    {
    }

    bool Serves(const QString& path) const { return ServedInPieces(config_, FromQt(path)); }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QString path = LocalPathOf(job->requestUrl());
        if (job->requestMethod() != QByteArrayLiteral("GET") || !Serves(path)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        // A named pipe or a device in the page's place is refused at once: reading it could hang the page.
        int descriptor = -1;
        try {
            descriptor = OpenRegularFileToRead(FromQt(path));
        } catch (const Failure&) {
            job->fail(QFileInfo::exists(path) ? QWebEngineUrlRequestJob::RequestDenied
                                              : QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        struct stat facts {};
        if (::fstat(descriptor, &facts) != 0) {
            ::close(descriptor);
            job->fail(QWebEngineUrlRequestJob::RequestFailed);
            return;
        }
        // The device belongs to the job: it goes when the engine is done with the request.
        job->reply(QByteArrayLiteral("text/html"), new PacedFile(descriptor, facts.st_size, job));
    }

private:
    const Configuration config_;
};

const PageSchemeHandler* HandlerOf(const QWebEngineProfile* profile)
{
    return profile == nullptr ? nullptr
                              : dynamic_cast<const PageSchemeHandler*>(profile->urlSchemeHandler(SchemeName()));
}

} // namespace

void RegisterPageScheme()
{
    QWebEngineUrlScheme scheme(SchemeName());
    // One host for every page: the pages are one origin, as files are, so that a link from the results page to
    // the book stays in the page's render process and the book page's history entries are its own.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                    QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool PageSchemeRegistered()
{
    return !QWebEngineUrlScheme::schemeByName(SchemeName()).name().isEmpty();
}

void InstallPageScheme(QWebEngineProfile* profile, const Configuration& config)
{
    profile->installUrlSchemeHandler(SchemeName(), new PageSchemeHandler(config, profile));
}

QUrl PageUrl(const QWebEngineProfile* profile, const std::string& address)
{
    const AddressParts parts = SplitAddress(address);
    QUrl url = QUrl::fromLocalFile(ToQt(parts.path));
    if (const PageSchemeHandler* handler = HandlerOf(profile); handler && handler->Serves(url.toLocalFile())) {
        url.setScheme(QString::fromLatin1(SchemeName()));
        url.setHost(ToQt(std::string(kPageHost)));
    }
    if (parts.hasQuery) {
        url.setQuery(ToQt(parts.query));
    }
    if (parts.hasFragment) {
        url.setFragment(ToQt(parts.fragment));
    }
    return url;
}

QString LocalPathOf(const QUrl& url)
{
    if (url.isLocalFile()) {
        return url.toLocalFile();
    }
    return url.scheme().compare(QString::fromLatin1(SchemeName()), Qt::CaseInsensitive) == 0 &&
                   url.host() == ToQt(std::string(kPageHost))
               ? url.path(QUrl::FullyDecoded)
               : QString();
}
