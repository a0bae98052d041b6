#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

// The program's 8-bit code page, windows-1252. Files (book, template, results page, bookmark store) are
// kept as their raw bytes in std::string; text shown or typed is UTF-8 in std::string.
// The five bytes that windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same number, so every byte round-trips.

// 0xBB -> U+00BB, 0x80 -> U+20AC, 0x41 -> U+0041.
char32_t AnsiToUnicode(unsigned char byte);

// U+20AC -> 0x80; nullopt for a character the code page cannot hold (U+0645).
std::optional<unsigned char> UnicodeToAnsi(char32_t codePoint);

// "Caf\xE9" -> "Café" (UTF-8).
std::string AnsiToUtf8(std::string_view ansi);

// "Café" -> "Caf\xE9"; nullopt when any character cannot be held or the UTF-8 is malformed.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

// The code points of a UTF-8 text; a malformed sequence gives U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codePoint);

// Lower-casing with the code page's letters, as a table indexed by the byte (loops index it without a call
// per byte): 'A' -> 'a', 0xC9 (É) -> 0xE9 (é), 0x8A (Š) -> 0x9A (š), 0x9F (Ÿ) -> 0xFF (ÿ); every other
// byte maps to itself.
const std::array<unsigned char, 256>& AnsiLowerTable();
