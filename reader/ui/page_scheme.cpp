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
#include <sys/stat.h>
#include <unistd.h>

#include "core/book_place.h"
#include "core/failure.h"
#include "core/regular_file.h"
#include "core/ui/qt_text.h"

namespace {

const QByteArray kSchemeName = QByteArrayLiteral("vivode");

// What the parser gets at once: the head and the first screens of text.
constexpr qint64 kFirstPiece = 48 * 1024;
// Each later piece, one per turn of the event loop.
constexpr qint64 kLaterPiece = 1024 * 1024;

// A file read out in pieces: bytes become available one piece per turn of the event loop, each announced with
// readyRead, so that the engine's parser meets the beginning of the page before its end. Qt's own QFile would
// offer the whole file at once, which is what makes a large page wait for the parser before its first paint.
class PacedFile final : public QIODevice {
public:
    PacedFile(int descriptor, qint64 size, QObject* parent) : QIODevice(parent), size_(size)
    {
        file_.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        released_ = std::min(size_, kFirstPiece);
        open(QIODevice::ReadOnly);
        pacer_.setInterval(0);
        QObject::connect(&pacer_, &QTimer::timeout, this, [this] {
            released_ = std::min(size_, released_ + kLaterPiece);
            if (released_ >= size_) {
                pacer_.stop();
            }
            Q_EMIT readyRead();
            if (released_ >= size_) {
                Q_EMIT readChannelFinished();
            }
        });
        if (released_ < size_) {
            pacer_.start();
        }
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return released_ - delivered_ + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return delivered_ >= size_ && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 wanted = std::min(maxSize, released_ - delivered_);
        if (wanted <= 0) {
            return delivered_ >= size_ ? -1 : 0;
        }
        const qint64 read = file_.read(data, wanted);
        if (read > 0) {
            delivered_ += read;
        }
        return read;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    qint64 size_;
    qint64 released_ = 0;
    qint64 delivered_ = 0;
    QTimer pacer_;
};

class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    PageSchemeHandler(Configuration config, QObject* parent)
        : QWebEngineUrlSchemeHandler(parent), config_(std::move(config))
    {
    }
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    Configuration config_;
};

} // namespace

void RegisterPageScheme()
{
    QWebEngineUrlScheme scheme(kSchemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local content, like a file: its links to the other served page resolve under the same scheme.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                    QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl ViewUrlOf(const Configuration& config, const std::string& address)
{
    const AddressParts parts = SplitAddress(address);
    QUrl url = QUrl::fromLocalFile(ToQt(parts.path));
    if (IsServedPage(config, parts.path)) {
        url.setScheme(QString::fromLatin1(kSchemeName));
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
    return url.scheme() == QString::fromLatin1(kSchemeName) ? url.path(QUrl::FullyDecoded) : QString();
}

void InstallPageScheme(QWebEngineProfile* profile, Configuration config)
{
    profile->installUrlSchemeHandler(kSchemeName, new PageSchemeHandler(std::move(config), profile));
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QString path = LocalPathOf(job->requestUrl());
    if (job->requestMethod() != QByteArrayLiteral("GET") || !IsServedPage(config_, FromQt(path))) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // A named pipe or a device in the file's place is refused at once, where reading it could hang the page.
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
    auto* file = new PacedFile(descriptor, facts.st_size, job);
    job->reply(QByteArrayLiteral("text/html"), file);
}
