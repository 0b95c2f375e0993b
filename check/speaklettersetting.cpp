/*
 * Maps the stored text to a bool and back; a store that throws reads as off, while a failed write
 * reaches the caller.
 */
#include "speaklettersetting.h"

#include "settingsstore.h"

namespace {

const QString Name = QStringLiteral("SpeakLetters");

} // namespace

bool SpeakLettersSetting::read(const SettingsStore &store)
{
    try {
        return store.Read(Name) == QLatin1String("1");
    } catch (const SettingsError &) {
        return false;
    }
}

void SpeakLettersSetting::write(SettingsStore &store, bool on)
{
    store.Write(Name, on ? QStringLiteral("1") : QStringLiteral("0"));
}
