/*
 * Checks the single-byte code page conversions: each of the 256 bytes to UTF-8 and back,
 * byte-to-code-point lookups for chosen bytes, refusal of text the code page cannot hold or that
 * is cut-short UTF-8, and the code page's lower-casing table measured against Qt's Unicode
 * lower-casing. String conversions and single-character conversions are tested against each other,
 * so the byte table and the UTF-8 path must agree.
 */
#include <QTest>

#include "core/ansi_codec.h"

class TestAnsiCodec : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyByteRoundTrips()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::string utf8 = AnsiToUtf8(byte);
            QCOMPARE(Utf8ToCodePoints(utf8).size(), std::size_t{1});
            QCOMPARE(Utf8ToAnsi(utf8).value_or("<none>"), byte);
        }
    }

    void knownCharacters_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<uint>("codePoint");
        QTest::newRow("guillemet") << 0xBB << 0x00BBu;
        QTest::newRow("euro") << 0x80 << 0x20ACu;
        // The undefined bytes map to the code point with the same number, which keeps the round
        // trip of every byte whole.
        QTest::newRow("undefined 0x81") << 0x81 << 0x0081u;
        QTest::newRow("undefined 0x9D") << 0x9D << 0x009Du;
        QTest::newRow("right single quote") << 0x92 << 0x2019u;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178u;
    }

    void knownCharacters()
    {
        QFETCH(int, byte);
        QFETCH(uint, codePoint);
        QCOMPARE(static_cast<uint>(AnsiToUnicode(static_cast<unsigned char>(byte))), codePoint);
    }

    void unrepresentableCharacters()
    {
        QVERIFY(!Utf8ToAnsi("\xd9\x85").has_value());   // Arabic meem U+0645
        QVERIFY(!Utf8ToAnsi("ab\xe2\x82").has_value()); // cut-short UTF-8
        // A string that mixes ASCII with two-byte UTF-8 characters converts whole when every
        // character has a byte in the code page.
        QCOMPARE(Utf8ToAnsi("Caf\xc3\xa9 \xc2\xbb").value(), std::string("Caf\xe9 \xbb"));
    }

    // The code page's lower-casing must agree with Unicode's for every byte whose lower case stays inside it.
    void lowerCaseMatchesUnicode()
    {
        const auto& table = AnsiLowerTable();
        for (int b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            const char32_t upper = AnsiToUnicode(byte);
            const char32_t expected = QChar::toLower(upper);
            const auto expectedByte = UnicodeToAnsi(expected);
            const unsigned char lower = table[byte];
            if (expectedByte) {
                QVERIFY2(lower == *expectedByte, qPrintable(QStringLiteral("byte 0x%1").arg(b, 2, 16)));
            } else {
                // When Unicode's lower case has no byte in the code page, the table must map the
                // byte to itself.
                QCOMPARE(lower, byte);
            }
        }
        // Known answers that do not lean on Qt's tables: the capitals of the code page beyond ASCII.
        std::string text = "RIVER \xc9\x8a\x9f";
        // Lower-cases the string in place through the table, byte by byte.
        for (char& c : text) {
            c = static_cast<char>(table[static_cast<unsigned char>(c)]);
        }
        QCOMPARE(text, std::string("river \xe9\x9a\xff"));
    }
};

QTEST_GUILESS_MAIN(TestAnsiCodec)
#include "test_ansi_codec.moc"
