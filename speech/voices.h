#pragma once
#include <optional>
#include <string>
#include <vector>

// The voices of the speech engine as the read-aloud bar lists them.

// The book's language: the voice list shows its voices first, and reading starts with one of them.
inline constexpr const char* kBookLanguage = "en";

struct Voice {
    std::string name;   // "English (Great Britain)+Alex", UTF-8
    std::string locale; // "en_GB"
    friend bool operator==(const Voice&, const Voice&) = default;
};

// The language of a locale name: "en_GB" -> "en", "pt-BR" -> "pt", "C" -> "c".
std::string LanguageOfLocale(const std::string& locale);

// The voices in the order the list shows them: the book's language first, and among them those of the user's
// own country first (of Great Britain when the user's language is another one); the engine's plain voices
// before their variants ("English (America)" before "English (America)+Alex"); then by locale and name.
std::vector<Voice> OrderVoices(std::vector<Voice> voices, const std::string& userLocale);

// How a voice is kept in the settings: "en_GB/English (Great Britain)".
std::string VoiceKey(const Voice& voice);

// The voice to read with: the kept one while the engine still has it, else the first of the book's language.
// nullopt when the engine has no voice of the book's language and none was kept.
std::optional<std::size_t> ChosenVoice(const std::vector<Voice>& ordered, const std::string& keptKey);
