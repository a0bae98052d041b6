/*
 * Turns a speed step into the engine's rate and the bar's label, bounds how long a sentence may
 * take before the watchdog gives up, and words each speech failure for the user. Only
 * SpeakingLimitMs builds on another function here, SpeechRate.
 */
#include "speech/read_aloud_rules.h"

#include <algorithm>
#include <charconv>

double SpeechRate(int speed)
{
    // A speed past either end of the scale counts as that end before the division by 10.
    return std::clamp(speed, kSlowestSpeed, kFastestSpeed) / 10.0;
}

std::string SpeedText(int speed)
{
    if (speed == 0) {
        return "normal";
    }
    // A negative speed shows its size after the minus sign U+2212 rather than a hyphen, so -4
    // reads as that sign followed by 4.
    return (speed > 0 ? "+" : "\u2212") + std::to_string(speed > 0 ? speed : -speed);
}

int SpeakingLimitMs(std::size_t characters, int speed)
{
    // A faster voice takes less time; the limit keeps the slowest's all the same when it is sped up.
    const double perSecond = speed < 0 ? 6.0 * (1.0 + SpeechRate(speed) * 0.5) : 6.0;
    // With 60 characters at speed 0 this gives 2·60/6+10 = 30 s. At a rate of -0.5 the divisor
    // falls to 4.5 and the limit rises to about 36.7 s.
    const double seconds = 2.0 * static_cast<double>(characters) / perSecond + 10.0;
    // The cap holds long sentences to 600000 ms; 3000 characters at speed 0 would otherwise allow
    // 1010 s.
    return static_cast<int>(std::min(seconds, 600.0) * 1000.0);
}

std::string FailureMessage(SpeechFailure failure, const std::string& detail)
{
    std::string text;
    switch (failure) {
    case SpeechFailure::NoEngine:
        text = "Read aloud needs a speech engine, and none is installed.\r\n"
               "Install the packages " +
               std::string(kSpeechPackages) + " (sudo apt-get install " + kSpeechPackages +
               "), then choose Read Aloud again.";
        break;
    case SpeechFailure::NoService:
        text = "Read aloud could not reach the speech service.\r\n"
               "Install the package speech-dispatcher (with speech-dispatcher-espeak-ng for its voices), "
               "then choose Read Aloud again.";
        break;
    case SpeechFailure::NoSynthesizer:
        text = "The speech service speech-dispatcher has no voice to speak with.\r\n"
               "Install the package speech-dispatcher-espeak-ng, then choose Read Aloud again.";
        break;
    case SpeechFailure::NoBookVoice:
        text = "No voice speaks the book's language (English).\r\n"
               "Choose a voice of another language from the list to read with it, or install the package "
               "speech-dispatcher-espeak-ng for English voices.";
        break;
    case SpeechFailure::Silent:
        text = "Reading aloud stopped: no sound came out of the speech engine.\r\n"
               "Check that the sound is on and that speech-dispatcher can play sound (it plays through "
               "PulseAudio or PipeWire), then choose Read Aloud again.";
        break;
    case SpeechFailure::EngineError:
        text = "Reading aloud stopped: the speech engine failed.";
        break;
    case SpeechFailure::PageUnreadable:
        text = "Reading aloud could not start: the page did not give its text.";
        break;
    }
    // The detail goes on a line of its own, in parentheses, after the same CR LF the messages use.
    if (!detail.empty()) {
        text += "\r\n(" + detail + ")";
    }
    return text;
}
