/*
 * Turns the typed keyword into its windows-1252, folded and page forms. One fold table, built once
 * on first use, serves SearchFold, FormsFoldingTo and MarkedCharacters. The scan's comparison, its
 * quick byte test and the marking of hits therefore agree on which bytes are one character.
 */
#include "search/search_keyword.h"

#include <cstdint>

#include "core/ansi_codec.h"

SearchKeyword MakeSearchKeyword(std::string_view typedUtf8)
{
    SearchKeyword keyword;
    keyword.typed = std::string(typedUtf8);
    keyword.ansi = Utf8ToAnsi(typedUtf8);
    // Without a windows-1252 form, folded stays empty; pageText is still made from the UTF-8.
    if (keyword.ansi) {
        keyword.folded = SearchFold(*keyword.ansi);
    }
    keyword.pageText = KeywordPageText(typedUtf8);
    return keyword;
}

bool KeywordTooShort(std::string_view typedUtf8)
{
    // Only the blank 0x20 counts as a space here.
    return Utf8ToCodePoints(typedUtf8).size() < 2 || typedUtf8.find_first_not_of(' ') == std::string_view::npos;
}

const std::array<unsigned char, 256>& SearchFoldTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> fold = AnsiLowerTable();
        fold[0x91] = fold[0x92] = '\'';
        fold[0x93] = fold[0x94] = '"';
        return fold;
    }();
    return table;
}

FoldForms FormsFoldingTo(unsigned char folded)
{
    const auto& fold = SearchFoldTable();
    FoldForms forms;
    bool any = false;
    unsigned char first = 0;
    for (std::size_t b = 0; b < fold.size(); ++b) {
        if (fold[b] == folded) {
            if (!any) {
                first = static_cast<unsigned char>(b);
                any = true;
            }
            // Each form's difference from the first form is OR-ed in, so every form b gives (b |
            // orMask) == first | orMask. For 'a': forms 0x41 and 0x61, first 0x41, orMask 0x41 ^
            // 0x61 = 0x20, value 0x41 | 0x20 = 0x61.
            forms.orMask |= static_cast<unsigned char>(first ^ b);
        }
    }
    forms.value = static_cast<unsigned char>(first | forms.orMask);
    return forms;
}

std::string SearchFold(std::string_view ansi)
{
    const auto& fold = SearchFoldTable();
    std::string folded(ansi);
    for (char& c : folded) {
        c = static_cast<char>(fold[static_cast<unsigned char>(c)]);
    }
    return folded;
}

std::string KeywordPageText(std::string_view typedUtf8)
{
    std::string text;
    for (const char32_t codePoint : Utf8ToCodePoints(typedUtf8)) {
        switch (codePoint) {
        case U'&':
            text += "&amp;";
            break;
        case U'<':
            text += "&lt;";
            break;
        case U'>':
            text += "&gt;";
            break;
        case U'"':
            text += "&quot;";
            break;
        default:
            // The four escaped characters are tested first. Any other character uses its byte when
            // the code page has one.
            if (const auto byte = UnicodeToAnsi(codePoint)) {
                text += static_cast<char>(*byte);
            } else {
                text += "&#" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ";";
            }
        }
    }
    return text;
}

std::vector<std::string> MarkedCharacters(const SearchKeyword& keyword)
{
    std::vector<std::string> characters;
    if (!keyword.ansi) {
        return characters;
    }
    const std::array<unsigned char, 256>& fold = SearchFoldTable();
    for (const char folded : keyword.folded) {
        std::string each;
        // Byte 0 is left out. The rest are taken in ascending order, so a letter's capital ('I'
        // 0x49) comes before its lower-case form ('i' 0x69).
        for (int byte = 1; byte < 256; ++byte) {
            if (fold[static_cast<std::size_t>(byte)] == static_cast<unsigned char>(folded)) {
                AppendUtf8(each, AnsiToUnicode(static_cast<unsigned char>(byte)));
            }
        }
        characters.push_back(std::move(each));
    }
    return characters;
}
