#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

// The system's offline speech engine, saying the name of one character ("B" is "bee" in
// English, "beh" in German) as samples the toy plays like a decoded sound: 16-bit mono at
// SoundFormat::SampleRate, silence at either end cut away so the name starts at once.
//
// Linux speaks with eSpeak NG, Windows with its own speech API (SAPI). Neither is safe to
// use from two threads at once: saying something is done from one thread only (the sound
// thread), and the engine starts there on first use. eSpeak NG keeps its state in the process:
// the first engine that speaks starts it with its data folder, for the rest of the process.
// What is installed is found from the engine's files, without starting it, from any thread.
class SpeechEngine
{
public:
    // dataFolder: where the engine's voices are; empty for the one the engine itself would
    // use. Linux only: Windows asks its speech API.
    explicit SpeechEngine(const QString &dataFolder = {});
    ~SpeechEngine();
    SpeechEngine(const SpeechEngine &) = delete;
    SpeechEngine &operator=(const SpeechEngine &) = delete;

    // Whether the engine is there at all.
    bool isInstalled() const;
    // Whether it has a voice for `voice`, a language tag as LetterVoices names them.
    bool hasVoice(const QString &voice) const;

    // The name of `character` (a text of one character) said by `voice`; empty when the
    // engine or the voice is missing or says nothing. Takes some milliseconds: never call it
    // on the UI thread.
    QByteArray sayCharacter(const QString &voice, const QString &character);

    class Private;

private:
    std::unique_ptr<Private> d;
};
