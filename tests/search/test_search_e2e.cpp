#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>
#include <regex>

#include "core/ansi_codec.h"
#include "core/configuration.h"
#include "core/writable_folder.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/web_document_view.h"
#include "search/ui/frm_search.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"

namespace {

// The text in the code page's lower case.
std::string Lowered(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(AnsiLowerTable()[static_cast<unsigned char>(c)]);
    }
    return text;
}

// A word of the shipped book that only one line holds, in a paragraph with a named anchor in the middle of
// a chapter (so that the page can scroll the anchor to its top), with the section it lies in.
struct Target {
    std::string word;
    int section = -1;
    std::string anchor;
};

Target FindTarget(const std::string& book)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < book.size();) {
        const std::size_t cr = std::min(book.find('\r', at), book.size());
        lines.push_back(book.substr(at, cr - at));
        at = cr + 1 + (cr + 1 < book.size() && book[cr + 1] == '\n' ? 1 : 0);
    }
    std::vector<std::string> lowered;
    for (const std::string& line : lines) {
        lowered.push_back(Lowered(line));
    }
    const std::regex anchored("<a name=\"([^\"]+)\"></a>(.*)");
    const std::regex word("[a-z]{8,}");
    int section = -1;
    std::vector<std::size_t> paragraphs; // anchored lines of the current section
    std::vector<std::pair<std::size_t, int>> candidates;
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i == lines.size() || lines[i].find("id=\"sections\"") != std::string::npos) {
            // The middle third of a long section's paragraphs.
            if (section >= 5 && paragraphs.size() >= 9) {
                for (std::size_t k = paragraphs.size() / 3; k < 2 * paragraphs.size() / 3; ++k) {
                    candidates.emplace_back(paragraphs[k], section);
                }
            }
            paragraphs.clear();
            ++section;
        } else if (std::regex_search(lines[i], anchored)) {
            paragraphs.push_back(i);
        }
    }
    for (const auto& [index, inSection] : candidates) {
        std::smatch parts;
        std::regex_search(lines[index], parts, anchored);
        const std::string text = Lowered(parts[2].str());
        for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) {
            const std::string candidate = it->str();
            const auto holding = std::count_if(lowered.begin(), lowered.end(), [&](const std::string& line) {
                return line.find(candidate) != std::string::npos;
            });
            if (holding == 1) {
                return {candidate, inSection, parts[1].str()};
            }
        }
    }
    return {};
}

} // namespace

// A search in the reader with the real web engine and the shipped book: the results page shows, and a hit's
// link opens the book at the hit's section, scrolled to its anchor; also as a system install runs, with the
// results page in the user's folder and the book page in the installed data folder.
class TestSearchE2E : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchShowsResultsAndAHitOpensTheBookThere_data()
    {
        QTest::addColumn<bool>("systemInstall");
        QTest::newRow("beside the program") << false;
        QTest::newRow("system install") << true;
    }

    void searchShowsResultsAndAHitOpensTheBookThere()
    {
        QFETCH(bool, systemInstall);
        FakePlatform platform;
        platform.yielder.processEvents = true;
        if (systemInstall) {
            platform.UseUserDataFolder();
            QCOMPARE(PrepareWritableFolder(Configuration()), std::string());
        }
        const std::string resultsFolder = systemInstall ? platform.userFolder() : platform.dataFolder();
        const Target target = FindTarget(ShippedDataFile("VivodeRaruvazudu.htm"));
        QVERIFY2(!target.word.empty(), "the shipped book has no word that only one mid-chapter line holds");

        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);

        // No results page is written yet: opening the window leaves the book on screen.
        QPointer<frmSearch> search = new frmSearch(reader, &reader);
        search->show();
        QVERIFY(QTest::qWaitForWindowExposed(search));
        QVERIFY(search->chkPastResults()->isChecked());
        QCOMPARE(view->engine()->url().query(), QStringLiteral("section=0"));
        QCOMPARE(WaitForShownSection(view->engine()), 0);

        // The word typed with a capital, as a user might.
        QString typed = QString::fromStdString(target.word);
        typed[0] = typed[0].toUpper();
        search->txtSearch()->setText(typed);
        QElapsedTimer sincePress;
        qint64 shownAfter = -1;
        connect(view->engine(), &QWebEngineView::loadFinished, &reader, [&](bool ok) {
            if (ok && view->engine()->url().fileName() == QStringLiteral("Search.htm")) {
                shownAfter = sincePress.elapsed();
            }
        });
        sincePress.start();
        search->cmdSearch()->click();
        QTRY_VERIFY_WITH_TIMEOUT(shownAfter >= 0, 15000);
        qInfo("search for \"%s\": Search pressed to results page loaded in %lld ms", qPrintable(typed),
              static_cast<long long>(shownAfter));
        QTRY_VERIFY(search.isNull());
        QVERIFY(!ReadBytes(resultsFolder + "Search.htm").empty());
        QCOMPARE(QFile::exists(QString::fromStdString(platform.dataFolder() + "Search.htm")), !systemInstall);

        QWebEngineView* engine = view->engine();
        QCOMPARE(EvaluateInPage(engine, QStringLiteral("document.querySelectorAll('.goLink a').length")).toInt(), 1);
        // The hit is highlighted as the book writes it, whatever the letter case typed.
        const QString highlighted =
            EvaluateInPage(engine, QStringLiteral("document.querySelector('.HiLite').textContent")).toString();
        QCOMPARE(highlighted.toLower(), typed.toLower());
        QVERIFY2(ShippedDataFile("VivodeRaruvazudu.htm").find(Utf8ToAnsi(highlighted.toStdString()).value_or("\r")) !=
                     std::string::npos,
                 qPrintable(highlighted));
        const QString href =
            EvaluateInPage(engine, QStringLiteral("document.querySelector('.goLink a').getAttribute('href')"))
                .toString();
        QCOMPARE(href, QStringLiteral("VivodeRaruvazudu.htm?section=%1#%2")
                           .arg(target.section)
                           .arg(QString::fromStdString(target.anchor)));

        // Follow the link as a click in the page does.
        EvaluateInPage(engine, QStringLiteral("document.querySelector('.goLink a').click(); true"));
        QTRY_COMPARE_WITH_TIMEOUT(engine->url().fileName(), QStringLiteral("VivodeRaruvazudu.htm"), 15000);
        QCOMPARE(engine->url().query(), QStringLiteral("section=%1").arg(target.section));
        QCOMPARE(engine->url().fragment(), QString::fromStdString(target.anchor));
        QCOMPARE(WaitForShownSection(engine), target.section);
        const QString anchorTop = QStringLiteral("Math.round(document.getElementsByName('%1')[0]"
                                                 ".getBoundingClientRect().top)")
                                      .arg(QString::fromStdString(target.anchor));
        QTRY_VERIFY(std::abs(EvaluateInPage(engine, anchorTop).toInt()) <= 2);
        QVERIFY(EvaluateInPage(engine, QStringLiteral("window.scrollY")).toDouble() > 0);
    }
};

VIVODE_E2E_MAIN(TestSearchE2E)
#include "test_search_e2e.moc"
