#pragma once
#include <string>

// What the user chose for reading aloud, kept in the reader's settings for the next start.
struct ReadAloudChoices {
    int speed = 0;     // from kSlowestSpeed to kFastestSpeed
    std::string voice; // VoiceKey of the voice chosen, "" for the book language's first
};

ReadAloudChoices LoadReadAloudChoices();
void KeepReadAloudChoices(const ReadAloudChoices& choices);
