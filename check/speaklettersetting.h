#pragma once

class SettingsStore;

// The parent's choice of letters that speak, kept in the settings store beside the update
// check's values as "SpeakLetters": "1" on, "0" off. Off unless the store clearly says on: a
// missing, unreadable or unknown value leaves the toy as it always played.
class SpeakLettersSetting
{
public:
    static bool read(const SettingsStore &store);
    // Throws SettingsError when it did not reach the store.
    static void write(SettingsStore &store, bool on);
};
