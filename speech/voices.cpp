/*
 * Sorts the engine's voices for the list, makes the settings key of a voice, and picks the voice
 * to start with from the sorted list and the kept key.
 */
#include "speech/voices.h"

#include <algorithm>
#include <cctype>
#include <tuple>

std::string LanguageOfLocale(const std::string& locale)
{
    std::string language = locale.substr(0, locale.find_first_of("_-.@"));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

std::vector<Voice> OrderVoices(std::vector<Voice> voices, const std::string& userLocale)
{
    // A user in de_DE gets en_GB as home. A user in en_US keeps en_US, so en_US voices come before
    // en_GB ones.
    const std::string home = LanguageOfLocale(userLocale) == kBookLanguage ? userLocale : std::string("en_GB");
    const auto key = [&](const Voice& voice) {
        const bool other = LanguageOfLocale(voice.locale) != kBookLanguage;
        const bool variant = voice.name.find('+') != std::string::npos;
        const bool away = voice.locale != home;
        // false sorts before true, so the order is: book language, then plain voice, then home
        // locale, then locale and name. In en_GB, "English (Great Britain)" comes before "English
        // (Great Britain)+Alex".
        return std::tuple<bool, bool, bool, const std::string&, const std::string&>(other, variant, away, voice.locale,
                                                                                    voice.name);
    };
    std::stable_sort(voices.begin(), voices.end(), [&](const Voice& a, const Voice& b) { return key(a) < key(b); });
    return voices;
}

std::string VoiceKey(const Voice& voice)
{
    return voice.locale + "/" + voice.name;
}

std::optional<std::size_t> ChosenVoice(const std::vector<Voice>& ordered, const std::string& keptKey)
{
    if (!keptKey.empty()) {
        const auto kept = std::find_if(ordered.begin(), ordered.end(),
                                       [&](const Voice& voice) { return VoiceKey(voice) == keptKey; });
        if (kept != ordered.end()) {
            return static_cast<std::size_t>(kept - ordered.begin());
        }
    }
    // Book-language voices sort first, so a first voice of another language means the engine has
    // none of the book's.
    if (!ordered.empty() && LanguageOfLocale(ordered.front().locale) == kBookLanguage) {
        return 0;
    }
    return std::nullopt;
}
