/*
 * Checks the read-aloud rules that need no engine or window: how voices are ordered and chosen for
 * the user's locale, how a kept speed string is read, how a speed maps to a rate, a label and a
 * watchdog limit, and what each failure message tells the user to install. ChosenVoice is given
 * OrderVoices' result, so the indices it is expected to return depend on the order the first test
 * fixes.
 */
#include <QTest>

#include "speech/read_aloud_rules.h"
#include "speech/voices.h"

using namespace Qt::StringLiterals;

namespace {

// Reduces voices to their names so that a whole ordering is checked in one comparison.
QStringList Names(const std::vector<Voice>& voices)
{
    QStringList names;
    for (const Voice& voice : voices) {
        names << QString::fromStdString(voice.name);
    }
    return names;
}

// Pairs of voices share en_US, en_GB and fr_FR, and two carry a "+Alex" variant, so the ordering
// has to rank both by region and by variant.
const std::vector<Voice> kVoices = {{"German", "de_DE"},
                                    {"English (America)+Alex", "en_US"},
                                    {"English (Great Britain)", "en_GB"},
                                    {"French+Alex", "fr_FR"},
                                    {"English (America)", "en_US"},
                                    {"French", "fr_FR"},
                                    {"English (Scotland)", "en_GB"}};

} // namespace

class TestReadAloudRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listsTheBooksLanguageFirst_data()
    {
        QTest::addColumn<QString>("userLocale");
        QTest::addColumn<QStringList>("order");
        const QStringList others = {u"German"_s, u"French"_s, u"French+Alex"_s};
        // With a locale that names no English region, British voices lead; in each language the
        // plain voices come before their "+Alex" variant, which is why French moves ahead of
        // French+Alex.
        QTest::newRow("another language: Great Britain's first")
            << u"C"_s
            << QStringList{u"English (Great Britain)"_s, u"English (Scotland)"_s, u"English (America)"_s,
                           u"English (America)+Alex"_s} +
                   others;
        QTest::newRow("English of America: America's first")
            << u"en_US"_s
            << QStringList{u"English (America)"_s, u"English (Great Britain)"_s, u"English (Scotland)"_s,
                           u"English (America)+Alex"_s} +
                   others;
    }
    void listsTheBooksLanguageFirst()
    {
        QFETCH(QString, userLocale);
        QFETCH(QStringList, order);
        QCOMPARE(Names(OrderVoices(kVoices, userLocale.toStdString())), order);
    }

    void choosesTheKeptVoiceElseTheBooksLanguage()
    {
        const std::vector<Voice> ordered = OrderVoices(kVoices, "C");
        // In the order of the "C" row, French sits at index 5, after four English voices and
        // German; a kept voice that is gone, or none at all, falls back to index 0, the first
        // English voice.
        QCOMPARE(ChosenVoice(ordered, "fr_FR/French"), std::optional<std::size_t>(5));
        QCOMPARE(ChosenVoice(ordered, "fr_FR/Gone"), std::optional<std::size_t>(0));
        QCOMPARE(ChosenVoice(ordered, ""), std::optional<std::size_t>(0));
        const std::vector<Voice> noEnglish = OrderVoices({{"German", "de_DE"}, {"French", "fr_FR"}}, "C");
        // With no English voice and nothing kept there is no choice to make, yet a kept voice is
        // still found.
        QCOMPARE(ChosenVoice(noEnglish, ""), std::nullopt);
        QCOMPARE(ChosenVoice(noEnglish, "fr_FR/French"), std::optional<std::size_t>(1));
        QCOMPARE(ChosenVoice({}, "fr_FR/French"), std::nullopt);
        QCOMPARE(LanguageOfLocale("pt-BR"), std::string("pt"));
    }

    void readsAKeptSpeed_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("speed");
        QTest::newRow("faster") << u"3"_s << 3;
        QTest::newRow("slowest") << u"-10"_s << -10;
        // 11 is off the scale and, like text or a leading blank, reads as the normal speed 0.
        QTest::newRow("off the scale") << u"11"_s << 0;
        QTest::newRow("not a number") << u"fast"_s << 0;
        QTest::newRow("blank before") << u" 3"_s << 0;
        QTest::newRow("nothing kept") << QString() << 0;
    }
    void readsAKeptSpeed()
    {
        QFETCH(QString, stored);
        QFETCH(int, speed);
        QCOMPARE(SpeedFromStored(stored.toStdString()), speed);
    }

    void speedsAndTheWatchdogsLimit()
    {
        // Speed 5 gives a rate of 0.5, a tenth of the speed; -20 would give -2.0 but stops at
        // -1.0.
        QCOMPARE(SpeechRate(5), 0.5);
        QCOMPARE(SpeechRate(-20), -1.0);
        QCOMPARE(SpeedText(0), std::string("normal"));
        // A negative speed is shown with the minus sign U+2212, not a hyphen.
        QCOMPARE(SpeedText(-3), std::string("\u22123"));
        // 60 characters at 6 a second, twice over, and 10 seconds: 30 s; slower voices are given longer.
        QCOMPARE(SpeakingLimitMs(60, 0), 30000);
        QVERIFY(SpeakingLimitMs(60, -10) > SpeakingLimitMs(60, 0));
        // 100000 characters would need far longer by the same sum, but the limit stops at 600000
        // ms.
        QCOMPARE(SpeakingLimitMs(100000, 0), 600000);
    }

    void messagesNameWhatToInstall()
    {
        // Each package needed for a working engine must appear in the message.
        for (const char* package : {"qt6-speech-speechd-plugin", "speech-dispatcher", "speech-dispatcher-espeak-ng"}) {
            QVERIFY(FailureMessage(SpeechFailure::NoEngine, "").find(package) != std::string::npos);
        }
        QVERIFY(FailureMessage(SpeechFailure::NoService, "").find("speech-dispatcher") != std::string::npos);
        QVERIFY(FailureMessage(SpeechFailure::NoSynthesizer, "").find("speech-dispatcher-espeak-ng") !=
                std::string::npos);
        QVERIFY(
            FailureMessage(SpeechFailure::EngineError, "Audio streaming error").ends_with("(Audio streaming error)"));
    }
};

QTEST_APPLESS_MAIN(TestReadAloudRules)
#include "test_read_aloud_rules.moc"
