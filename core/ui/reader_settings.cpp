/*
 * Backs ReaderSettings with the application's default QSettings. Each getter reads the stored text
 * and hands it to the logic's parser for that setting. Each setter formats the value with the
 * logic's writer and stores it, syncing at once. GuardSettingsFile comes first: it checks that the
 * settings file and its lock are regular files and, when they are, makes the folder and file with
 * owner-only modes. Otherwise it sends every later QSettings to a temporary folder for the rest of
 * the run.
 */
#include "core/ui/reader_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/regular_file.h"
#include "core/ui/start_notices.h"

#include "core/ui/qt_text.h"

namespace {

QString KeyOf(Setting setting)
{
    const std::string_view key = SettingKey(setting);
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

std::string TextOf(Setting setting)
{
    // A fresh QSettings on each call reads what the file holds now; a missing key comes back as
    // empty text.
    return FromQt(QSettings().value(KeyOf(setting)).toString());
}

void Store(Setting setting, const QVariant& value)
{
    QSettings settings;
    settings.setValue(KeyOf(setting), value);
    // sync writes the change to the file now, not when the QSettings is destroyed.
    settings.sync();
}

} // namespace

void ReaderSettings::GuardSettingsFile()
{
    // Where QSettings keeps the user's settings of this application (~/.config/Vivode/<name>.conf), found
    // without opening it.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
                         QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName() +
                         QStringLiteral(".conf");
    // The lock file is checked only when the settings file passes, so the first refusal found is
    // the one reported.
    std::string refusal = RegularFileRefusal(FromQt(file));
    if (refusal.empty()) {
        refusal = RegularFileRefusal(FromQt(file + QStringLiteral(".lock")));
    }
    if (refusal.empty()) {
        // A settings file made here is the user's alone (it holds the last keyword searched); Qt keeps the mode
        // of the file it replaces.
        const QString ours = QFileInfo(file).absolutePath();
        // mkpath makes the configuration folder above ours with the usual modes, so that mkdir
        // below makes only the application's own folder, with mode 0700.
        QDir().mkpath(QFileInfo(ours).absolutePath()); // the user's configuration folder, as usual
        const QByteArray folder = QFile::encodeName(ours);
        const QByteArray name = QFile::encodeName(file);
        ::mkdir(folder.constData(), 0700);
        // O_CREAT with O_EXCL makes an empty file with mode 0600 only when nothing, a link
        // included, has that name; otherwise open fails and what is there stays as it is.
        if (const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            fd >= 0) {
            ::close(fd);
        }
        return;
    }
    // Static, so the temporary folder lasts until exit and is removed then; both formats point
    // there, so no QSettings of this run reaches the refused file.
    static QTemporaryDir instead;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, instead.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, instead.path());
    AddStartNotice(refusal + " - the reader starts with its usual settings and keeps none of this session's; "
                             "remove it, and the reader makes its settings file again");
}

int ReaderSettings::Zoom() const
{
    return ZoomOfText(TextOf(Setting::Zoom));
}

void ReaderSettings::SetZoom(int percent)
{
    Store(Setting::Zoom, percent);
}

std::optional<BookPlace> ReaderSettings::ReadingPlace() const
{
    return PlaceOfReadingText(TextOf(Setting::ReadingPlace));
}

void ReaderSettings::SetReadingPlace(const BookPlace& place)
{
    Store(Setting::ReadingPlace, ToQt(ReadingPlaceText(place)));
}

QByteArray ReaderSettings::ReaderGeometry() const
{
    return QSettings().value(KeyOf(Setting::ReaderGeometry)).toByteArray();
}

void ReaderSettings::SetReaderGeometry(const QByteArray& geometry)
{
    Store(Setting::ReaderGeometry, geometry);
}

// A text that does not parse gives nullopt, which means the window's designed size.
std::optional<QSize> ReaderSettings::WindowSizeOf(Setting setting) const
{
    const std::optional<WindowSize> size = WindowSizeOfText(TextOf(setting));
    if (!size) {
        return std::nullopt;
    }
    return QSize(size->width, size->height);
}

void ReaderSettings::SetWindowSizeOf(Setting setting, QSize size)
{
    Store(setting, ToQt(WindowSizeText({size.width(), size.height()})));
}

std::optional<LastSearch> ReaderSettings::LastSearch() const
{
    return LastSearchOfText(TextOf(Setting::LastSearch));
}

// ::LastSearch names the type, because inside the class the member function LastSearch hides it.
void ReaderSettings::SetLastSearch(const ::LastSearch& search)
{
    Store(Setting::LastSearch, ToQt(LastSearchText(search)));
}

std::optional<int> ReaderSettings::ContentsWidth() const
{
    return ContentsWidthOfText(TextOf(Setting::ContentsWidth));
}

void ReaderSettings::SetContentsWidth(int width)
{
    Store(Setting::ContentsWidth, width);
}

std::optional<ReadingView> ReaderSettings::ReadingView() const
{
    return ReadingViewOfText(TextOf(Setting::ReadingView));
}

void ReaderSettings::SetReadingView(::ReadingView view)
{
    const std::string_view text = ReadingViewText(view);
    // The string_view is converted with its length, since it need not end in a null.
    Store(Setting::ReadingView, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::vector<std::string> ReaderSettings::KeywordHistory() const
{
    return KeywordHistoryOfText(TextOf(Setting::KeywordHistory));
}

void ReaderSettings::SetKeywordHistory(const std::vector<std::string>& history)
{
    Store(Setting::KeywordHistory, ToQt(KeywordHistoryText(history)));
}

Theme ReaderSettings::Theme() const
{
    return ThemeOfText(TextOf(Setting::Theme));
}

void ReaderSettings::SetTheme(::Theme theme)
{
    Store(Setting::Theme, ToQt(std::string(ThemeText(theme))));
}

int ReaderSettings::ReadAloudSpeed() const
{
    return SpeedFromStored(TextOf(Setting::ReadAloudSpeed));
}

void ReaderSettings::SetReadAloudSpeed(int speed)
{
    // The speed is stored as a number, and SpeedFromStored reads it back from its text.
    Store(Setting::ReadAloudSpeed, speed);
}

std::string ReaderSettings::ReadAloudVoice() const
{
    return TextOf(Setting::ReadAloudVoice);
}

void ReaderSettings::SetReadAloudVoice(const std::string& voice)
{
    Store(Setting::ReadAloudVoice, ToQt(voice));
}
