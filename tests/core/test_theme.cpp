#include <QTest>

#include "core/theme.h"

Q_DECLARE_METATYPE(Theme)

// Every theme's colours, checked pair by pair against WCAG AA: the text of the pages and of the windows on
// its ground, links, titles, bylines and the searched word on its mark.
class TestTheme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void contrastRatioAsWcagDefinesIt()
    {
        QCOMPARE(ContrastRatio(0x000000, 0xffffff), 21.0);
        QCOMPARE(ContrastRatio(0xffffff, 0x000000), 21.0);
        QCOMPARE(ContrastRatio(0x123456, 0x123456), 1.0);
        QVERIFY(qAbs(ContrastRatio(0x777777, 0xffffff) - 4.48) < 0.01); // the classic grey that just fails AA
        QVERIFY(IsDarkPalette(0x202020, 0xeeeeee));
        QVERIFY(!IsDarkPalette(0xefefef, 0x000000));
    }

    void everyPairMeetsAA_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::newRow("Book") << Theme::Book;
        QTest::newRow("Sepia") << Theme::Sepia;
        QTest::newRow("Dark") << Theme::Dark;
    }
    void everyPairMeetsAA()
    {
        QFETCH(Theme, theme);
        const ThemeColours& colours = ColoursOf(theme);
        const PageColours& page = colours.page;
        struct Pair {
            const char* what;
            Rgb text;
            Rgb ground;
        };
        std::vector<Pair> pairs = {
            {"body text", page.text, page.background},
            {"titles", page.heading, page.background},
            {"bylines", page.muted, page.background},
            {"links", page.link, page.background},
            {"the searched word", page.hitText, page.hitBack},
            {"the sentence read aloud", page.text, ReadAloudLight(page.background)},
        };
        if (!colours.windowOwnColours) {
            const WindowColours& w = colours.windows;
            pairs.insert(pairs.end(), {{"window text", w.windowText, w.window},
                                       {"list text", w.text, w.base},
                                       {"list text, other rows", w.text, w.alternateBase},
                                       {"button text", w.buttonText, w.button},
                                       {"chosen row", w.highlightedText, w.highlight}});
        }
        for (const Pair& pair : pairs) {
            const double ratio = ContrastRatio(pair.text, pair.ground);
            QVERIFY2(ratio >= kContrastAA,
                     qPrintable(QStringLiteral("%1: %2 on %3 is %4")
                                    .arg(QString::fromLatin1(pair.what), QString::fromStdString(CssColour(pair.text)),
                                         QString::fromStdString(CssColour(pair.ground)))
                                    .arg(ratio)));
        }
        // The mark stands out of the page it lies on.
        QVERIFY(page.hitBack != page.background);
    }

    // Book leaves the pages as written; the others recolour them for the screen only, so paper keeps the
    // pages' own black on white.
    void pageStyleIsForTheScreenOnly()
    {
        QCOMPARE(PageThemeCss(Theme::Book), std::string());
        for (const Theme theme : {Theme::Sepia, Theme::Dark}) {
            const std::string css = PageThemeCss(theme);
            QVERIFY(css.starts_with("@media screen {"));
            QVERIFY(css.ends_with("}\n"));
            QVERIFY(css.find(CssColour(ColoursOf(theme).page.background)) != std::string::npos);
            QVERIFY(css.find("print") == std::string::npos);
        }
        QVERIFY(PageThemeCss(Theme::Dark).find("color-scheme: dark") != std::string::npos);
        QCOMPARE(ResolvedTheme(Theme::System, true), Theme::Dark);
        QCOMPARE(ResolvedTheme(Theme::System, false), Theme::Book);
        QCOMPARE(ResolvedTheme(Theme::Sepia, true), Theme::Sepia);
        QCOMPARE(CssColour(0x0a0b0c), std::string("#0a0b0c"));
    }
};

QTEST_APPLESS_MAIN(TestTheme)
#include "test_theme.moc"
