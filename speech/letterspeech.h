#pragma once
#include "lettervoices.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

class MediaPlayer;
class QTimer;
class SpeechEngine;

// Letters that speak: while the parent has it on, a letter or digit is said by name through
// the media player instead of a sound. Each name is made once, on the sound thread, and kept
// there; turning it on prepares the language's alphabet in the background, one letter at a
// time, so a key pressed meanwhile waits for one letter at most.
class LetterSpeech : public QObject
{
    Q_OBJECT
public:
    enum class Availability { Ready, NoEngine, NoVoice };

    LetterSpeech(MediaPlayer *player, std::shared_ptr<SpeechEngine> engine, const QLocale &textLocale,
        QObject *parent = nullptr);
    ~LetterSpeech() override;

    // Whether letters can be spoken here: the engine is installed with a voice for the texts'
    // language. Settled when made.
    Availability availability() const { return m_availability; }
    // The voice of the texts' language, as LetterVoices names it.
    QString textVoice() const { return m_voices.textVoice(); }

    bool isOn() const { return m_on; }
    // Does nothing unless letters can be spoken.
    void setOn(bool on);
    // Preparing the alphabet waits for this, so that it never holds up the window's first
    // frame; call it once that frame is up (later calls do nothing).
    void allowPreparation();

    // Says `character` (one character, one or two UTF-16 units) when it is on and the
    // character is a letter or digit some installed voice names; returns whether it did. When
    // it returns false, the caller plays what it would have played anyway. Returns at once.
    bool say(const QString &character);

private:
    // How the character is said: its voice (empty when it is not said) and its spoken form.
    struct Saying
    {
        QString voice;
        QString spoken;
    };
    const Saying &sayingOf(char32_t character);
    void prepareNext();

    MediaPlayer *m_player;
    std::shared_ptr<SpeechEngine> m_engine;
    LetterVoices m_voices;
    Availability m_availability = Availability::NoEngine;
    QHash<QString, bool> m_installed; // voice -> has it, as the engine's files said
    // Worked out once per character: a key press then costs a lookup, not a locale's case rules.
    QHash<char32_t, Saying> m_sayings;
    bool m_on = false;
    bool m_mayPrepare = false;
    QList<char32_t> m_toPrepare;
    QTimer *m_preparer;
};
