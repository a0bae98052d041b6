/*
 * Exercises the bookmark store: saving a list to a file, loading it back into a list, and setting
 * damaged files aside. Every test works in one temporary folder emptied of files before each run,
 * writing and comparing files byte for byte. A store starts with a header of two numbers, R and C,
 * where R counts the rows including the final blank one; then each row is its number on a line and
 * a line of quoted fields. Loading rebuilds the list and returns a report of damage, bookmarks
 * read, rows without a location and rows beyond the limit. A damaged store is copied beside the
 * original before a save replaces it, and a save that fails must leave every file as it was.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include <sys/stat.h>

#include "core/configuration.h"
#include "core/failure.h"
#include "core/writable_folder.h"
#include "tests/bookmarks/bookmark_lists.h"
#include "tests/bookmarks/file_size_limit.h"
#include "tests/support/fake_platform.h"

namespace {

// Five empty quoted fields: the blank row every store ends with.
const std::string kBlankLine = "\"\",\"\",\"\",\"\",\"\"\r\n";
// The store of an empty list: R = 1, and the only row is the blank one numbered 1.
const std::string kEmptyStore = "1,4\r\n1\r\n" + kBlankLine;
const std::string kOneBookmarkLine = "\"6/12/2026 8:5\",\"Some title\",\"my note\",\"7;1250\",\"\"\r\n";
// One bookmark: R = 2, row 1 holds the bookmark and row 2 is the blank row.
const std::string kOneBookmarkStore = "2,4\r\n1\r\n" + kOneBookmarkLine + "2\r\n" + kBlankLine;
// As BookmarkRows shows it: the row number first, and the file's empty last field is not among the
// shown columns.
const std::string kOneBookmarkRow = "1|6/12/2026 8:5|Some title|my note|7;1250";

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderContents(const QString& folder)
{
    std::map<std::string, std::string> files;
    // Folders are listed too, so a folder a test makes or leaves shows up when contents are
    // compared.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        files[name.toStdString()] = ReadBytes((folder + QLatin1Char('/') + name).toStdString());
    }
    return files;
}

// Each bookmark gets a distinct comment and location, so the last one loaded can be told apart.
// For example, LargeStore(2) has the header "3,4", rows 1 and 2, then the blank row numbered 3.
std::string LargeStore(int bookmarks)
{
    std::string bytes = std::to_string(bookmarks + 1) + ",4\r\n";
    for (int k = 1; k <= bookmarks; ++k) {
        bytes += std::to_string(k) + "\r\n\"1/1/2026 0:0\",\"Title\",\"note " + std::to_string(k) + "\",\"3;" +
                 std::to_string(k) + "\",\"\"\r\n";
    }
    return bytes + std::to_string(bookmarks + 1) + "\r\n" + kBlankLine;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Bookmark>)
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(std::string)

class TestBookmarkStore : public QObject {
    Q_OBJECT
private:
    // Shared by every test function; init clears it before each run, including each data row.
    QTemporaryDir dir_;
    std::string Path() const { return dir_.path().toStdString() + "/bookmarks.grd"; }

private Q_SLOTS:
    void init()
    {
        // Only files are removed; failedSaveLeavesTheOldStoreWhole removes the folder and file it
        // makes itself.
        for (const QString& name : QDir(dir_.path()).entryList(QDir::Files | QDir::NoDotAndDotDot)) {
            QFile::remove(dir_.filePath(name));
        }
    }

    void savesAndLoadsTheDocumentedExamples_data()
    {
        QTest::addColumn<std::vector<Bookmark>>("bookmarks");
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("one bookmark") << std::vector<Bookmark>{{"6/12/2026 8:5", "Some title", "my note", "7;1250",
                                                                std::nullopt}}
                                      << kOneBookmarkStore << Rows{kOneBookmarkRow};
        QTest::newRow("no bookmarks") << std::vector<Bookmark>{} << kEmptyStore << Rows{};
    }
    void savesAndLoadsTheDocumentedExamples()
    {
        QFETCH(std::vector<Bookmark>, bookmarks);
        QFETCH(std::string, bytes);
        QFETCH(Rows, rows);
        SaveBookmarks(ListOf(bookmarks), Path());
        QCOMPARE(ReadBytes(Path()), bytes);

        // Two old rows present before loading show that LoadBookmarks replaces the list rather
        // than adding to it.
        BookmarkList loaded =
            ListOf({{"old", "old", "old", "1;1", std::nullopt}, {"old", "old", "old", "1;1", std::nullopt}});
        LoadBookmarks(loaded, Path());
        QCOMPARE(BookmarkRows(loaded), rows);
    }

    void roundTripKeepsEveryCellAndRenumbers()
    {
        BookmarkList grid = ListOf({
            {"6/12/2026 8:5", "  Title with blanks  ", " a, b; c ,", "7;1250", std::nullopt},
            {"1/1/2027 23:59", "Caf\xC3\xA9 \xE2\x82\xAC \xC2\xBB", ";;,,", "12;0", std::nullopt},
            {"2/1/2027 0:0", "", "", "", std::nullopt},
        });
        // The cells carry leading and trailing blanks, commas, semicolons and non-ASCII text; the
        // third row has empty title, comment and location.
        SaveBookmarks(grid, Path());
        const std::string bytes = ReadBytes(Path());
        QVERIFY(bytes.find("\"Caf\xE9 \x80 \xBB\"") != std::string::npos); // windows-1252 in the file
        QVERIFY(bytes.find("Title\"") == std::string::npos);               // header texts never written

        BookmarkList loaded;
        LoadBookmarks(loaded, Path());
        // Row numbers come from position, not from the file.
        QCOMPARE(BookmarkRows(loaded), (Rows{
                                           "1|6/12/2026 8:5|  Title with blanks  | a, b; c ,|7;1250",
                                           "2|1/1/2027 23:59|Caf\xC3\xA9 \xE2\x82\xAC \xC2\xBB|;;,,|12;0",
                                           "3|2/1/2027 0:0|||",
                                       }));
    }

    // Each store loads what it can into the list's shape. Saving over it keeps the old file beside it
    // (once) unless saving gives back its very bytes.
    void storesLoadAndDamagedOnesAreSetAside_data()
    {
        const std::string row1 = "1\r\n" + kOneBookmarkLine;
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("one bookmark") << kOneBookmarkStore << Rows{kOneBookmarkRow} << false;
        QTest::newRow("R = 1") << kEmptyStore << Rows{} << false;
        QTest::newRow("empty file") << std::string() << Rows{} << false;
        // R says one row, yet a bookmark row comes first: the row is still loaded, but the store
        // counts as damaged.
        QTest::newRow("R = 1 with a row after it")
            << "1,4\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        // R = 2 with three rows present: both bookmark rows load.
        QTest::newRow("R smaller than the rows present")
            << "2,4\r\n" + row1 + "2\r\n" + kOneBookmarkLine + "3\r\n" + kBlankLine
            << Rows{kOneBookmarkRow, "2|6/12/2026 8:5|Some title|my note|7;1250"} << true;
        QTest::newRow("C = 7") << "2,7\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        QTest::newRow("a row without its number line")
            << "3,4\r\n" + row1 + kOneBookmarkLine + "3\r\n" + kBlankLine
            << Rows{kOneBookmarkRow, "2|6/12/2026 8:5|Some title|my note|7;1250"} << true;
        // The length is given because the literal holds a NUL byte, which would otherwise end the
        // string.
        QTest::newRow("garbage") << std::string("\x01\xFFgarbage,\0\"x", 13) << Rows{} << true;
        QTest::newRow("header does not parse")
            << "two,four\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        QTest::newRow("no header line end") << std::string("2") << Rows{} << true;
        QTest::newRow("R = 0") << "0,4\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        QTest::newRow("negative R") << "-7,4\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        QTest::newRow("R over the limit")
            << "32767,4\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        // Twenty digits overflow any integer type; the row after the header still loads.
        QTest::newRow("huge R") << "99999999999999999999,4\r\n" + row1 << Rows{kOneBookmarkRow} << true;
        QTest::newRow("C = 0") << "2,0\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        // Three fields per row with C = 2: the row fills date and title, leaving comment and
        // location blank.
        QTest::newRow("C = 2") << std::string("2,2\r\n1\r\n\"d\",\"t\",\"\"\r\n2\r\n\"\",\"\",\"\"\r\n")
                               << Rows{"1|d|t||"} << true;
        QTest::newRow("huge C") << "2,2000000000\r\n" + row1 + "2\r\n" + kBlankLine
                                << Rows{"1|6/12/2026 8:5|Some title|my note|7;1250"} << true;
        QTest::newRow("fewer rows than announced")
            << "9,4\r\n" + row1 + "2\r\n" + kBlankLine << Rows{kOneBookmarkRow} << true;
        // The partly written field keeps the text it has; the row has no location.
        QTest::newRow("cut short in a field") << "3,4\r\n" + row1 + "2\r\n\"6/12/2026 8:5\",\"Some ti"
                                              << Rows{kOneBookmarkRow, "2|6/12/2026 8:5|Some ti||"} << true;
        QTest::newRow("cut short after a row number") << "3,4\r\n" + row1 + "2\r\n" << Rows{kOneBookmarkRow} << true;
        // The title's quote is not closed, so the title ends at "title,", the note is lost, "7;5"
        // lands in the comment column and the location stays empty.
        QTest::newRow("quote not closed before the comma")
            << "2,4\r\n1\r\n\"6/12/2026 8:5\",\"title,\"note\",\"7;5\",\"\"\r\n2\r\n" + kBlankLine
            << Rows{"1|6/12/2026 8:5|title,|7;5|"} << true;
        QTest::newRow("blanks in front of fields")
            << "2, 4\r\n 1\r\n \"a\", \"b\",\"c\",  \"1;2\",\"\"\r\n2\r\n" + kBlankLine << Rows{"1|a|b|c|1;2"} << true;
        // Found by fuzzing: a quote inside an unquoted field must not reach the next save.
        QTest::newRow("quote inside an unquoted field")
            << "2,4\r\n1\r\n\"d\",t\"my note\",\"c\",\"7;5\",\"\"\r\n2\r\n" + kBlankLine << Rows{"1|d|tmy note|c|7;5"}
            << true;
        // A final row that is not blank is kept as a bookmark without location, and the list still
        // gets its own blank row.
        QTest::newRow("trailing blank row not blank") << "2,4\r\n" + row1 + "2\r\n\"kept\",\"\",\"\",\"\",\"\"\r\n"
                                                      << Rows{kOneBookmarkRow, "2|kept|||"} << true;
    }
    void storesLoadAndDamagedOnesAreSetAside()
    {
        QFETCH(std::string, bytes);
        QFETCH(Rows, rows);
        QFETCH(bool, setAside);
        // WriteBytes puts the data-row bytes on disk exactly as given.
        WriteBytes(Path(), bytes);
        BookmarkList grid;
        const StoreLoadReport report = LoadBookmarks(grid, Path());
        QCOMPARE(BookmarkRows(grid), rows);
        QCOMPARE(report.damaged, setAside);
        // A row without a location is shown but opens nothing: it is unreadable, not read.
        const auto withoutPlace =
            std::count_if(rows.begin(), rows.end(), [](const std::string& row) { return row.ends_with('|'); });
        // Rows ending in '|' have an empty location. For "cut short in a field": two rows, one
        // without location, so 1 read and 1 without location.
        QCOMPARE(report.bookmarksRead, int(rows.size() - withoutPlace));
        QCOMPARE(report.withoutLocation, int(withoutPlace));
        // No row of these stores passes the list's limit.
        QCOMPARE(report.beyondLimit, 0);
        if (setAside) {
            // Kept now, as the window does when it tells; the save below keeps no second copy.
            QCOMPARE(KeepDamagedStore(Path()), DamagedStoreName(Path(), 1));
        }

        AddBookmarkRow(grid, {"7/12/2026 9:0", "New", "added", "3;40", std::nullopt});
        SaveBookmarks(grid, Path());
        const std::string damagedName = DamagedStoreName(Path(), 1);
        // The copy holds the original bytes exactly; where nothing was set aside, the test expects
        // ReadBytes to give an empty string.
        QCOMPARE(ReadBytes(damagedName), setAside ? bytes : std::string());
        QCOMPARE(QFile::exists(QString::fromStdString(damagedName)), setAside);

        // The store is sound now: it loads as saved and is never set aside again.
        BookmarkList reloaded;
        LoadBookmarks(reloaded, Path());
        // One more row than before: the bookmark added just before saving.
        QCOMPARE(BookmarkRows(reloaded).size(), rows.size() + 1);
        AddBookmarkRow(reloaded, {"7/12/2026 9:1", "New", "again", "3;41", std::nullopt});
        SaveBookmarks(reloaded, Path());
        // The store alone, or the store plus its single damaged copy: the second save made no new
        // one.
        QCOMPARE(FolderContents(dir_.path()).size(), std::size_t(setAside ? 2 : 1));
    }

    void secondDamagedStoreTakesTheNextName()
    {
        // The first damaged name is taken already, so the next copy must go elsewhere.
        WriteBytes(DamagedStoreName(Path(), 1), "first");
        WriteBytes(Path(), "second damaged");
        // The store's bytes are no store at all, so saving over them sets them aside first.
        SaveBookmarks(ListOf({}), Path());
        QCOMPARE(ReadBytes(DamagedStoreName(Path(), 1)), std::string("first"));
        // The earlier copy is untouched, the new copy takes index 2, and the store becomes the
        // empty one.
        QCOMPARE(ReadBytes(Path() + ".damaged-2"), std::string("second damaged"));
        QCOMPARE(ReadBytes(Path()), kEmptyStore);
    }

    void sixteenBitLimits()
    {
        // The fullest list the store can hold loads whole and saves back the same bytes.
        const std::string full = LargeStore(kMaxBookmarks);
        WriteBytes(Path(), full);
        BookmarkList grid;
        LoadBookmarks(grid, Path());
        QCOMPARE(int(grid.size()), kMaxBookmarks);
        QCOMPARE(grid.back().comment, "note " + std::to_string(kMaxBookmarks));
        QVERIFY(BookmarkListFull(grid));
        SaveBookmarks(grid, Path());
        QCOMPARE(ReadBytes(Path()), full);

        // One more could never be loaded again, so it is not saved.
        AddBookmarkRow(grid, {"d", "t", "c", "1;1", std::nullopt});
        // The save throws Failure, and the file keeps the full store's bytes.
        QVERIFY_THROWS_EXCEPTION(Failure, SaveBookmarks(grid, Path()));
        QCOMPARE(ReadBytes(Path()), full);

        // A store with more rows than the list holds loads the first 32,765 and counts the rest.
        WriteBytes(Path(), LargeStore(kMaxBookmarks + 2));
        // The grid still holds the rows from above; loading replaces them.
        const StoreLoadReport report = LoadBookmarks(grid, Path());
        QCOMPARE(int(grid.size()), kMaxBookmarks);
        QCOMPARE(report.bookmarksRead, kMaxBookmarks);
        QCOMPARE(report.beyondLimit, 2);
        QVERIFY(report.damaged);
        const std::optional<std::string> message = DamagedStoreMessage(report, Path(), Path() + ".damaged");
        QVERIFY(message);
        QCOMPARE(*message, "The bookmark file " + Path() +
                               " holds more bookmarks than the list can: 32765 "
                               "bookmarks were read and are shown.\r\n2 more bookmarks could not be shown: the list "
                               "holds at most 32765.\r\nThe file as it was is kept as " +
                               Path() + ".damaged.");
    }

    // A row without a location opens nothing: it is told as unreadable, not counted as read. The damage is
    // told once per damaged file: the copy kept when it was told says so, until a save makes the store sound.
    void unreadableRowsAndDamageToldOnce()
    {
        // Row 2 has an empty location field, and no blank row closes the store.
        const std::string store =
            "2,4\r\n1\r\n" + kOneBookmarkLine + "2\r\n\"6/12/2026 8:5\",\"Lost\",\"n\",\"\",\"\"\r\n";
        WriteBytes(Path(), store);
        BookmarkList grid;
        const StoreLoadReport report = LoadBookmarks(grid, Path());
        QCOMPARE(int(grid.size()), 2);
        QCOMPARE(report.bookmarksRead, 1);
        QCOMPARE(report.withoutLocation, 1);
        // Nothing has been set aside yet.
        QVERIFY(!DamagedStoreKept(Path()));
        // The name KeepDamagedStore returns is what the message reports as the copy.
        const std::optional<std::string> message = DamagedStoreMessage(report, Path(), KeepDamagedStore(Path()));
        QVERIFY(message);
        QCOMPARE(*message, "The bookmark file " + Path() +
                               " was damaged: 1 bookmark was read and is shown.\r\n1 row could not be read: it "
                               "names no place in the book.\r\nThe file as it was is kept as " +
                               Path() + ".damaged.");
        QVERIFY(DamagedStoreKept(Path()));

        // Damaged otherwise since: told again, for the new damage.
        WriteBytes(Path(), store + "garbage");
        QVERIFY(!DamagedStoreKept(Path()));
        KeepDamagedStore(Path());
        QVERIFY(DamagedStoreKept(Path()));
        // Saved: a sound store is never taken for a kept damaged one.
        grid.erase(grid.begin() + 1);
        SaveBookmarks(grid, Path());
        QVERIFY(!DamagedStoreKept(Path()));
    }

    // A save that cannot finish leaves every file as it was, and says why.

    // Bookmarks and comments are the user's own: a new data folder (and the folders made above it) is 0700, a
    // new store and its passages 0600. A store replaced keeps its mode, and a folder that exists keeps its.
    void newFolderAndStoreAreTheUsersAlone()
    {
        FakePlatform platform;
        platform.UseUserDataFolder();
        const Configuration config;
        const auto modeOf = [](const std::string& path) {
            struct stat info {};
            // lstat reads a link's own mode; the mask keeps the permission, setuid, setgid and
            // sticky bits, and -1 means the path is missing.
            return ::lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
        };
        const std::string folder = platform.userFolder();
        // An empty string is what a successful preparation returns.
        QCOMPARE(PrepareWritableFolder(config), std::string());
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + ".."), 0700); // "Vivode", made with it
        BookmarkList bookmarks =
            ListOf({Bookmark{"6/12/2026 8:5", "Some title", "my note", "7;1250", Passage{"c7p9", 20}}});
        SaveBookmarks(bookmarks, config.Bookmarks());
        QCOMPARE(modeOf(config.Bookmarks()), 0600);
        QCOMPARE(modeOf(folder + "bookmarks.passages"), 0600);

        // Modes are loosened before the second save and folder preparation, to show they are kept,
        // not reset.
        QVERIFY(::chmod(config.Bookmarks().c_str(), 0640) == 0);
        QVERIFY(::chmod(folder.c_str(), 0750) == 0);
        bookmarks = ListOf({});
        SaveBookmarks(bookmarks, config.Bookmarks());
        QCOMPARE(modeOf(config.Bookmarks()), 0640);
        QCOMPARE(PrepareWritableFolder(config), std::string());
        QCOMPARE(modeOf(folder), 0750);
    }

    void failedSaveLeavesTheOldStoreWhole_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("disk full while writing") << QStringLiteral("disk full");
        QTest::newRow("disk full while keeping a damaged store") << QStringLiteral("damaged, disk full");
        QTest::newRow("data folder is a file") << QStringLiteral("folder is a file");
        QTest::newRow("store is a folder") << QStringLiteral("store is a folder");
    }
    void failedSaveLeavesTheOldStoreWhole()
    {
        QFETCH(QString, setting);
        std::string path = Path();
        if (setting == QStringLiteral("disk full")) {
            WriteBytes(path, kOneBookmarkStore);
        } else if (setting == QStringLiteral("damaged, disk full")) {
            // A damaged store of over 3000 bytes: copying it aside must itself pass the 1000-byte
            // limit set below.
            WriteBytes(path, "3,4\r\n" + std::string(3000, 'x'));
        } else if (setting == QStringLiteral("folder is a file")) {
            // A file stands where the data folder is needed.
            WriteBytes(dir_.filePath(QStringLiteral("data")).toStdString(), "not a folder");
            path = dir_.filePath(QStringLiteral("data/bookmarks.grd")).toStdString();
        } else {
            // A folder stands at the store's path.
            QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("bookmarks.grd")));
        }
        const auto before = FolderContents(dir_.path());

        // Sixty rows of over 50 bytes each make a store well past the 1000-byte limit.
        std::vector<Bookmark> many(60, Bookmark{"6/12/2026 8:5", "A long enough title", "note", "7;1", std::nullopt});
        std::string description;
        {
            // Scoped so the limit is lifted before the checks and cleanup run.
            FileSizeLimit limit(1000);
            QVERIFY(limit.active());
            try {
                SaveBookmarks(ListOf(many), path);
            } catch (const Failure& failure) {
                description = failure.what();
            }
        }
        // The failure's text must name the store's path.
        QVERIFY2(description.find(path) != std::string::npos, description.c_str());
        QCOMPARE(FolderContents(dir_.path()), before);
        // The folder and file made above are removed here, as init removes only files.
        QDir(dir_.filePath(QStringLiteral("bookmarks.grd"))).removeRecursively();
        QFile::remove(dir_.filePath(QStringLiteral("data")));
    }
};

// No application object is created: these tests show no widgets.
QTEST_APPLESS_MAIN(TestBookmarkStore)
#include "test_bookmark_store.moc"
