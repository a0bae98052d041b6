#pragma once
#include <cstddef>
#include <string>

#include "core/settings_table.h" // the speed's scale and its stored form

// The read-aloud rules that are neither sentences nor voices: the speed, the watchdog and the messages.

// The engine's rate for a speed step, from -1 to 1: SpeechRate(5) == 0.5.
double SpeechRate(int speed);

// What the bar shows for a speed: "normal", "+3", "\u22123".
std::string SpeedText(int speed);

// How long a sentence may take before the watchdog decides that no sound is coming out: the slowest voice
// says about 6 characters a second; this allows twice that time and 10 seconds more.
int SpeakingLimitMs(std::size_t characters, int speed);

// How long the engine may take to begin a sentence: the first one waits for the engine to start (1 to 2 seconds
// measured; 20 allowed on a busy machine), later ones begin within milliseconds.
inline constexpr int kFirstStartLimitMs = 20000;
inline constexpr int kStartLimitMs = 8000;

// Why reading aloud cannot go on; each is told to the user with what to do about it.
enum class SpeechFailure {
    NoEngine,      // Qt has no speech engine plugin
    NoService,     // the engine cannot reach speech-dispatcher
    NoSynthesizer, // speech-dispatcher has no synthesizer, or no voice at all
    NoBookVoice,   // no voice speaks the book's language
    Silent,        // the engine never began or never finished a sentence
    EngineError,   // the engine reported an error while speaking
    PageUnreadable // the page did not give its text
};

// The message for a failure; detail is the engine's or the page's own words, added when there are any.
std::string FailureMessage(SpeechFailure failure, const std::string& detail);

// The packages that bring the speech engine, for the messages and the README.
inline constexpr const char* kSpeechPackages =
    "qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng";
