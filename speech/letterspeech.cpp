/*
 * Speaks single characters by choosing a voice and a spoken form for each, then passing the player
 * a key and a generator that asks the engine for the samples. While speech is on and preparation
 * is allowed, a timer also walks the alphabet and has its samples made ahead of time. Both paths
 * share the cached sayings and the same keys, so a press finds what was prepared.
 */
#include "letterspeech.h"

#include "mediaplayer.h"
#include "speechengine.h"

#include <QTimer>

namespace {

// Between two letters prepared in the background: about twice what making one takes, so the
// sound thread is free half of the time for keys pressed meanwhile.
constexpr int PrepareEveryMs = 40;

QString keyOf(const QString &voice, const QString &spoken)
{
    // The voice is part of the key, so the same spoken form in two voices is kept as two sounds.
    return voice + QLatin1Char('/') + spoken;
}

// The engine is shared with the generator, which runs on the sound thread and may run after
// the letter's speech is gone.
MediaPlayer::Generator nameOf(
    const std::shared_ptr<SpeechEngine> &engine, const QString &voice, const QString &spoken)
{
    return [engine, voice, spoken] { return engine->sayCharacter(voice, spoken); };
}

} // namespace

LetterSpeech::LetterSpeech(
    MediaPlayer *player, std::shared_ptr<SpeechEngine> engine, const QLocale &textLocale, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_engine(std::move(engine))
    , m_voices(textLocale)
    , m_preparer(new QTimer(this))
{
    if (!m_engine->isInstalled())
        m_availability = Availability::NoEngine;
    else if (!m_engine->hasVoice(m_voices.textVoice()))
        m_availability = Availability::NoVoice;
    else
        m_availability = Availability::Ready;
    m_preparer->setInterval(PrepareEveryMs);
    connect(m_preparer, &QTimer::timeout, this, &LetterSpeech::prepareNext);
}

LetterSpeech::~LetterSpeech() = default;

void LetterSpeech::setOn(bool on)
{
    // Without the engine or the text voice, speech stays off whatever is asked.
    m_on = on && m_availability == Availability::Ready;
    if (!m_on) {
        m_preparer->stop();
        return;
    }
    // A list cut short by switching off is resumed where it stopped; only an empty one is filled
    // again.
    if (m_toPrepare.isEmpty())
        m_toPrepare = m_voices.alphabet();
    if (m_mayPrepare)
        m_preparer->start();
}

void LetterSpeech::allowPreparation()
{
    if (m_mayPrepare)
        return;
    m_mayPrepare = true;
    if (m_on)
        m_preparer->start();
}

const LetterSpeech::Saying &LetterSpeech::sayingOf(char32_t character)
{
    if (auto known = m_sayings.constFind(character); known != m_sayings.constEnd())
        return *known;
    Saying saying;
    saying.voice = m_voices.voiceFor(character);
    if (!saying.voice.isEmpty()) {
        auto installed = m_installed.constFind(saying.voice);
        if (installed == m_installed.constEnd())
            installed = m_installed.insert(saying.voice, m_engine->hasVoice(saying.voice));
        if (*installed)
            saying.spoken = LetterVoices::spokenForm(character, saying.voice);
        else
            saying.voice.clear();
    }
    // A character without an installed voice is remembered too, with an empty voice, so the engine
    // is not asked again.
    return *m_sayings.insert(character, saying);
}

bool LetterSpeech::say(const QString &character)
{
    if (!m_on)
        return false;
    // Counted in whole code points, so a surrogate pair is one character, while a letter followed
    // by a combining mark is two and is refused.
    const QList<uint> units = character.toUcs4();
    if (units.size() != 1)
        return false;
    const Saying &saying = sayingOf(units.first());
    if (saying.voice.isEmpty())
        return false;
    m_player->playGenerated(
        keyOf(saying.voice, saying.spoken), nameOf(m_engine, saying.voice, saying.spoken));
    // True means the sound was queued; its samples may still turn out empty.
    return true;
}

void LetterSpeech::prepareNext()
{
    // Characters without a voice are skipped within the same tick; the first one with a voice ends
    // it, so each tick queues at most one.
    while (!m_toPrepare.isEmpty()) {
        const Saying &saying = sayingOf(m_toPrepare.takeFirst());
        if (saying.voice.isEmpty())
            continue;
        m_player->prepareGenerated(
            keyOf(saying.voice, saying.spoken), nameOf(m_engine, saying.voice, saying.spoken));
        return;
    }
    // All there: nothing runs while the toy waits for keys.
    m_preparer->stop();
}
