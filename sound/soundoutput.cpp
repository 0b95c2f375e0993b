#include "soundoutput.h"

#include "regularfile.h"
#include "sounddecoder.h"

#include <QFile>

SoundOutput::SoundOutput(QObject *parent)
    : QObject(parent)
{
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::prepare()
{
    m_stream.prepare();
}

void SoundOutput::play(const QString &path)
{
    try {
        // Anything but a readable plain file counts as missing, and leaves the sound that plays
        // alone: a folder or a named pipe by the sound's name is no sound.
        if (QFile probe; !openRegularFile(probe, path))
            return;
        // A file that cannot be decoded still cuts the sound before it, as a new one would.
        m_stream.play(samplesOf(path));
    } catch (...) {
        // A broken file: the letter or picture still shows.
    }
}

void SoundOutput::playGenerated(const QString &key, const std::function<QByteArray()> &generate)
{
    m_stream.play(generatedSamplesOf(key, generate));
}

void SoundOutput::prepareGenerated(const QString &key, const std::function<QByteArray()> &generate)
{
    generatedSamplesOf(key, generate);
}

const QByteArray &SoundOutput::samplesOf(const QString &path)
{
    auto known = m_sounds.constFind(path);
    if (known == m_sounds.constEnd())
        known = m_sounds.insert(path, decodeSound(path));
    return *known;
}

const QByteArray &SoundOutput::generatedSamplesOf(
    const QString &key, const std::function<QByteArray()> &generate)
{
    auto known = m_generated.constFind(key);
    if (known == m_generated.constEnd()) {
        QByteArray made;
        try {
            made = generate();
        } catch (...) {
            // Kept as nothing to play, like a file that cannot be decoded.
        }
        known = m_generated.insert(key, made);
    }
    return *known;
}
