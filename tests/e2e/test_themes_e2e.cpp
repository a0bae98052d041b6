#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "core/theme.h"
#include "core/ui/reader_settings.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_printer.h"
#include "reader/ui/web_document_view.h"
#include "tests/support/fake_platform.h"
#include "tests/support/page_probe.h"
#include "tests/support/print_dialog.h"
#include "tests/support/search_probe.h"

Q_DECLARE_METATYPE(Theme)

namespace {

Rgb RgbOf(const QColor& colour)
{
    return colour.rgb() & 0xffffff;
}

// A computed CSS colour, "rgb(30, 30, 30)", as 0x1e1e1e; 0xff000000 when it does not read.
quint32 CssRgb(const QString& text)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^rgba?\\((\\d+), (\\d+), (\\d+)(, 1)?\\)$")).match(text);
    if (!match.hasMatch()) {
        return 0xff000000u;
    }
    return (match.captured(1).toUInt() << 16) | (match.captured(2).toUInt() << 8) | match.captured(3).toUInt();
}

quint32 PageColour(QWebEngineView* engine, const QString& selector, const char* property)
{
    return CssRgb(EvaluateInPage(engine, QStringLiteral("getComputedStyle(document.querySelector('%1')).%2")
                                             .arg(selector, QString::fromLatin1(property)))
                      .toString());
}

// The share of an image's pixels that are light (relative luminance above one half).
double LightShare(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 light = 0;
    for (int y = 0; y < rgb.height(); y += 2) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); x += 2) {
            light += RelativeLuminance(row[x] & 0xffffff) > 0.5 ? 1 : 0;
        }
    }
    const qint64 seen = qint64((rgb.height() + 1) / 2) * ((rgb.width() + 1) / 2);
    return seen == 0 ? 0.0 : double(light) / double(seen);
}

// What the view shows now, as the screen has it.
QImage Frame(QWebEngineView* engine)
{
    return engine->grab().toImage();
}

void Trigger(frmMain& reader, const char* name)
{
    reader.findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

} // namespace

// The themes in the real view: the page's and the windows' colours, body text that meets WCAG AA, marks that
// stay readable, no light frame while Dark opens pages, and paper that stays black on white.
class TestThemesE2E : public QObject {
    Q_OBJECT
private:
    QPalette desktop_; // the palette before any theme

private Q_SLOTS:
    void initTestCase() { desktop_ = QApplication::palette(); }

    void themeColoursTheViewAndTheWindows_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("menuItem");
        QTest::newRow("Sepia") << Theme::Sepia << QStringLiteral("mThemeSepia");
        QTest::newRow("Dark") << Theme::Dark << QStringLiteral("mThemeDark");
        QTest::newRow("Book, as shipped") << Theme::Book << QStringLiteral("mThemeBook");
        QTest::newRow("Follow the System: a light desktop reads as Book")
            << Theme::System << QStringLiteral("mThemeSystem");
    }
    void themeColoursTheViewAndTheWindows()
    {
        QFETCH(Theme, theme);
        QFETCH(QString, menuItem);
        FakePlatform platform;
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        // Chosen from the menu, on the page shown; the next page opened takes it from its first paint.
        auto* item = reader.findChild<QAction*>(menuItem);
        item->trigger();
        QVERIFY(item->isChecked());
        QCOMPARE(ReaderSettings().Theme(), theme);
        reader.tvContents()->expandAll();
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 2); }), 1);

        const Theme shown = ResolvedTheme(theme, false);
        const ThemeColours& colours = ColoursOf(shown);
        const quint32 text = PageColour(engine, QStringLiteral("body"), "color");
        const quint32 back = PageColour(engine, QStringLiteral("body"), "backgroundColor");
        QCOMPARE(text, colours.page.text);
        QCOMPARE(back, colours.page.background);
        QVERIFY2(ContrastRatio(text, back) >= kContrastAA, qPrintable(QString::number(ContrastRatio(text, back))));
        QCOMPARE(RgbOf(engine->page()->backgroundColor()), colours.page.outside);

        // A followed hit's mark stays readable on its own colour and stands out of the page.
        EvaluateInPage(engine, QStringLiteral("var m = document.createElement('mark'); m.id = 'probe';"
                                              "m.textContent = 'hit'; document.querySelector('p').appendChild(m); 1"));
        const quint32 markBack = PageColour(engine, QStringLiteral("#probe"), "backgroundColor");
        const quint32 markText = PageColour(engine, QStringLiteral("#probe"), "color");
        QVERIFY(markBack != back);
        QVERIFY2(ContrastRatio(markText, markBack) >= kContrastAA,
                 qPrintable(QString::number(ContrastRatio(markText, markBack))));

        // What the screen shows: a dark page is dark, a light one light.
        QTRY_VERIFY_WITH_TIMEOUT((LightShare(Frame(engine)) > 0.5) == (RelativeLuminance(colours.page.outside) > 0.5),
                                 5000);

        // The windows: the contents tree's text on its ground, the theme's or the desktop's own.
        const QPalette tree = reader.tvContents()->palette();
        if (colours.windowOwnColours) {
            QCOMPARE(tree.color(QPalette::Base), desktop_.color(QPalette::Base));
            QCOMPARE(tree.color(QPalette::Text), desktop_.color(QPalette::Text));
        } else {
            QCOMPARE(RgbOf(tree.color(QPalette::Base)), colours.windows.base);
            QCOMPARE(RgbOf(tree.color(QPalette::Text)), colours.windows.text);
        }
        QVERIFY(ContrastRatio(RgbOf(tree.color(QPalette::Text)), RgbOf(tree.color(QPalette::Base))) >= kContrastAA);
    }

    // Started in Dark: the view never shows a light frame, from the first page on, through a section chosen
    // in the contents and a search's results.
    void darkNeverFlashesLight()
    {
        FakePlatform platform;
        platform.yielder.processEvents = true;
        ReaderSettings().SetTheme(Theme::Dark);
        frmMain reader;
        auto* view = qobject_cast<WebDocumentView*>(reader.ie());
        QVERIFY(view);
        QWebEngineView* engine = view->engine();
        double lightest = 0;
        int frames = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (engine->isVisible()) {
                lightest = std::max(lightest, LightShare(Frame(engine)));
                ++frames;
            }
        });
        watch.start(5);
        QVERIFY(ShowReaderAtStart(reader));
        reader.tvContents()->expandAll();
        QCOMPARE(LoadAndWait(engine, [&] { ClickNode(reader.tvContents(), 3); }), 2);

        QVERIFY(SearchAsAUser(reader, engine, QStringLiteral("river"), 15000));
        QTRY_COMPARE_WITH_TIMEOUT(EvaluateInPage(engine, QStringLiteral("window.vivodeReady === true")).toBool(), true,
                                  15000);
        QTest::qWait(100); // a few frames of the results page as painted
        watch.stop();
        QVERIFY2(frames > 20, qPrintable(QString::number(frames)));
        QVERIFY2(lightest < 0.05, qPrintable(QString::number(lightest)));
        // The results page's hits read dark on their mark.
        QVERIFY(ContrastRatio(PageColour(engine, QStringLiteral(".HiLite"), "color"),
                              PageColour(engine, QStringLiteral(".HiLite"), "backgroundColor")) >= kContrastAA);
    }

    // Paper stays black on white in Dark: the page prints without the theme.
    void printStaysBlackOnWhite()
    {
        FakePlatform platform;
        ReaderSettings().SetTheme(Theme::Dark);
        frmMain reader;
        WebDocumentView* view = ShowReaderAtStart(reader);
        QVERIFY(view);
        reader.tvContents()->expandAll();
        QCOMPARE(LoadAndWait(view->engine(), [&] { ClickNode(reader.tvContents(), 2); }), 1);
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("dark.pdf"));
        AnswerPrintDialogWith(pdf, this);
        QSignalSpy printed(view->printer(), &PagePrinter::printed);
        Trigger(reader, "mPrint");
        QVERIFY(printed.wait(60000));
        QVERIFY(printed.front().at(0).toBool());

        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                                  QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                  QStringLiteral("1"), pdf, dir.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(60000));
        QImage page;
        for (const char* name : {"page-1.png", "page-01.png", "page-001.png"}) {
            if (page.load(dir.filePath(QString::fromLatin1(name)))) {
                break;
            }
        }
        QVERIFY(!page.isNull());
        QVERIFY2(LightShare(page) > 0.75, qPrintable(QString::number(LightShare(page))));
        QVERIFY(LightShare(page) < 1.0); // and there is ink on it
    }
};

VIVODE_E2E_MAIN(TestThemesE2E)
#include "test_themes_e2e.moc"
