#include "speech/ui/read_aloud_settings.h"

#include "core/ui/reader_settings.h"

ReadAloudChoices LoadReadAloudChoices()
{
    // A missing or damaged settings file reads as no values: the engine's own speed and the book's voice.
    const ReaderSettings settings;
    return {settings.ReadAloudSpeed(), settings.ReadAloudVoice()};
}

void KeepReadAloudChoices(const ReadAloudChoices& choices)
{
    ReaderSettings settings;
    settings.SetReadAloudSpeed(choices.speed);
    settings.SetReadAloudVoice(choices.voice);
}
