/*
 * Converts between bytes of the program's code page and Unicode, and between those bytes and
 * UTF-8. Bytes below 0x80 are their own code points, and the upper half goes through kHighHalf.
 * UTF-8 is decoded strictly by NextCodePoint: Utf8ToCodePoints replaces bad input with U+FFFD,
 * while Utf8ToAnsi fails the whole text. A compile-time table gives the code page's lower-casing.
 */
#include "core/ansi_codec.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF, // F8
};

// The table starts as the identity. ASCII capitals and the upper-half capitals from 0xC0 then move
// up by 0x20, so 0xC9 becomes 0xE9. Last come the four pairs whose capital and small letter are
// not 0x20 apart.
constexpr std::array<unsigned char, 256> MakeLowerTable()
{
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<unsigned char>(b);
    }
    for (int b = 'A'; b <= 'Z'; ++b) {
        table[b] = static_cast<unsigned char>(b + 0x20);
    }
    for (int b = 0xC0; b <= 0xDE; ++b) {
        if (b != 0xD7) { // the multiplication sign has no case
            table[b] = static_cast<unsigned char>(b + 0x20);
        }
    }
    table[0x8A] = 0x9A; // Š š
    table[0x8C] = 0x9C; // Œ œ
    table[0x8E] = 0x9E; // Ž ž
    table[0x9F] = 0xFF; // Ÿ ÿ
    return table;
}

constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();

} // namespace

char32_t AnsiToUnicode(unsigned char byte)
{
    return byte < 0x80 ? char32_t{byte} : char32_t{kHighHalf[byte - 0x80]};
}

std::optional<unsigned char> UnicodeToAnsi(char32_t codePoint)
{
    if (codePoint < 0x80) {
        return static_cast<unsigned char>(codePoint);
    }
    if (codePoint >= 0xA0 && codePoint <= 0xFF) {
        return static_cast<unsigned char>(codePoint);
    }
    // Bytes 0xA0 to 0xFF were returned as their own values above, so only the entries for 0x80 to
    // 0x9F are searched. Anything not found there gives nullopt.
    for (std::size_t i = 0; i < 32; ++i) {
        if (kHighHalf[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // The range of cp picks 1 to 4 bytes: U+00E9 gives 0xC3 0xA9, and U+20AC gives 0xE2 0x82 0xAC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    // Each byte yields at least one UTF-8 byte, so the input size is a lower bound for the output.
    out.reserve(ansi.size());
    for (char c : ansi) {
        AppendUtf8(out, AnsiToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

namespace {

// Decodes one code point at text[i], advancing i; nullopt for a malformed sequence (i advanced by one).
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& i)
{
    // Both callers call this only with i < text.size(). The lead byte is consumed before any
    // check, so a malformed sequence costs exactly one byte and decoding resumes at the next byte.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut short by the end of the text, such as a lone 0xE2 as the last byte, is
    // malformed.
    if (i + extra > text.size()) {
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // This rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past
    // U+10FFFF and surrogate halves.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    i += extra;
    return cp;
}

} // namespace

std::u32string Utf8ToCodePoints(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // For E2 41 42, the lead's continuation check fails, giving U+FFFD, then 'A' and 'B' are
        // decoded on their own.
        out += NextCodePoint(utf8, i).value_or(U'\uFFFD');
    }
    return out;
}

std::optional<std::string> Utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    // Every code point yields one byte and takes at least one, so the input size bounds the
    // output.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto cp = NextCodePoint(utf8, i);
        // The conversion is all or nothing: the first malformed sequence or unmappable character
        // discards what was built.
        if (!cp) {
            return std::nullopt;
        }
        const auto byte = UnicodeToAnsi(*cp);
        if (!byte) {
            return std::nullopt;
        }
        out += static_cast<char>(*byte);
    }
    return out;
}

const std::array<unsigned char, 256>& AnsiLowerTable()
{
    return kLower;
}
