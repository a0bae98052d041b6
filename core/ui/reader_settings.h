#pragma once
#include <QByteArray>
#include <QSize>
#include <optional>

#include "core/book_place.h"
#include "core/settings_table.h"
#include "core/theme.h"

// The user's settings file, typed: every value the reader keeps between starts goes through here. Each value's
// text and its default come from the logic's table (core/settings_table.h); a missing or damaged value reads
// as its default. Every change is written to the file at once, so a killed program keeps it.
class ReaderSettings {
public:
    // The settings file (and Qt's lock file beside it) must be regular files: a named pipe there would hang the
    // program at its first setting. When one is not, the settings of this run go to a private folder that is
    // removed at the end, and a start notice says so. Call once the application is named, before any setting.
    static void GuardSettingsFile();

    int Zoom() const;
    void SetZoom(int percent);

    std::optional<BookPlace> ReadingPlace() const;
    void SetReadingPlace(const BookPlace& place);

    QByteArray ReaderGeometry() const;
    void SetReaderGeometry(const QByteArray& geometry);

    // A window's kept size (Setting::BookmarkWindowSize and the like); nullopt: its designed size.
    std::optional<QSize> WindowSizeOf(Setting setting) const;
    void SetWindowSizeOf(Setting setting, QSize size);

    ::Theme Theme() const;
    void SetTheme(::Theme theme);

    std::optional<int> ContentsWidth() const;
    void SetContentsWidth(int width);

    std::vector<std::string> KeywordHistory() const;
    void SetKeywordHistory(const std::vector<std::string>& history);

    // The view the user chose for the book; nullopt while never chosen.
    std::optional<::ReadingView> ReadingView() const;
    void SetReadingView(::ReadingView view);

    // The read-aloud speed step (SpeedFromStored) and voice key ("": the book language's first voice).
    int ReadAloudSpeed() const;
    void SetReadAloudSpeed(int speed);
    std::string ReadAloudVoice() const;
    void SetReadAloudVoice(const std::string& voice);

    std::optional<::LastSearch> LastSearch() const;
    void SetLastSearch(const ::LastSearch& search);
};
