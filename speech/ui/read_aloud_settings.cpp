#include "speech/ui/read_aloud_settings.h"

#include <QSettings>

#include "core/ui/qt_text.h"
#include "speech/read_aloud_rules.h"

namespace {

const QString kSpeedKey = QStringLiteral("readAloud/speed");
const QString kVoiceKey = QStringLiteral("readAloud/voice");

} // namespace

ReadAloudChoices LoadReadAloudChoices()
{
    // A missing or damaged settings file reads as no values: the engine's own speed and the book's voice.
    const QSettings settings;
    return {SpeedFromStored(FromQt(settings.value(kSpeedKey).toString())),
            FromQt(settings.value(kVoiceKey).toString())};
}

void KeepReadAloudChoices(const ReadAloudChoices& choices)
{
    QSettings settings;
    settings.setValue(kSpeedKey, choices.speed);
    settings.setValue(kVoiceKey, ToQt(choices.voice));
}
