#include "search/search_keyword.h"

#include <cstdint>

#include "core/ansi_codec.h"

SearchKeyword MakeSearchKeyword(std::string_view typedUtf8)
{
    SearchKeyword keyword;
    keyword.typed = std::string(typedUtf8);
    keyword.ansi = Utf8ToAnsi(typedUtf8);
    if (keyword.ansi) {
        keyword.folded = AnsiLower(*keyword.ansi);
    }
    keyword.pageText = KeywordPageText(typedUtf8);
    return keyword;
}

bool KeywordTooShort(std::string_view typedUtf8)
{
    return Utf8ToCodePoints(typedUtf8).size() < 2;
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
            if (const auto byte = UnicodeToAnsi(codePoint)) {
                text += static_cast<char>(*byte);
            } else {
                text += "&#" + std::to_string(static_cast<std::uint32_t>(codePoint)) + ";";
            }
        }
    }
    return text;
}
