#include "soundoutput.h"

#include "pcmsource.h"
#include "regularfile.h"
#include "sounddecoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>

namespace {

// What the stream holds ahead of the speaker. It is also how late a sound that cuts
// another one starts, so it stays short; the sound thread does nothing else, so it keeps
// the stream fed with a top-up every FeedMs.
constexpr int BufferMs = 40;
constexpr int FeedMs = 10;
// Once the last sound is out, the stream is paused: an open stream that plays nothing still
// wakes its thread fifty times a second.
constexpr int PauseAfterMs = 200;

QAudioFormat streamFormat()
{
    QAudioFormat format;
    format.setSampleRate(SoundFormat::SampleRate);
    format.setChannelCount(SoundFormat::Channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

SoundOutput::SoundOutput(QObject *parent)
    : QObject(parent)
    , m_source(new PcmSource(this))
    , m_feeder(new QTimer(this))
    , m_pauser(new QTimer(this))
{
    m_feeder->setInterval(FeedMs);
    m_feeder->setTimerType(Qt::PreciseTimer);
    connect(m_feeder, &QTimer::timeout, this, &SoundOutput::feed);
    m_pauser->setInterval(PauseAfterMs);
    m_pauser->setSingleShot(true);
    connect(m_pauser, &QTimer::timeout, this, &SoundOutput::pause);
}

SoundOutput::~SoundOutput()
{
    if (m_sink)
        m_sink->stop();
}

void SoundOutput::prepare()
{
    try {
        openStream();
    } catch (...) {
        // Sound is a nicety; the next press tries again.
    }
}

void SoundOutput::play(const QString &path)
{
    try {
        // Anything but a readable plain file counts as missing, and leaves the sound that plays
        // alone: a folder or a named pipe by the sound's name is no sound.
        if (QFile probe; !openRegularFile(probe, path))
            return;
        m_source->stop();
        // Without a device nothing is decoded: a toy with no sound costs nothing.
        if (!openStream())
            return;
        const QByteArray &pcm = samplesOf(path);
        if (pcm.isEmpty())
            return;
        m_source->play(pcm);
        m_pauser->stop();
        if (m_sink->state() == QAudio::SuspendedState)
            m_sink->resume();
        feed();
    } catch (...) {
        // A broken file or device: the letter or picture still shows.
    }
}

bool SoundOutput::openStream()
{
    // A stream that ran dry is still open (and reports an underrun); one that failed (the
    // sound server went away) has stopped, and is replaced by a fresh one.
    if (m_sink && m_sink->state() != QAudio::StoppedState)
        return true;
    delete std::exchange(m_sink, nullptr);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(streamFormat()))
        return false;
    auto *sink = new QAudioSink(device, streamFormat(), this);
    sink->setBufferSize(qsizetype(SoundFormat::SampleRate) * SoundFormat::BytesPerFrame * BufferMs / 1000);
    QIODevice *input = sink->start();
    if (!input || sink->error() != QAudio::NoError) {
        delete sink;
        return false;
    }
    m_sink = sink;
    m_input = input;
    m_pauser->start();
    return true;
}

void SoundOutput::feed()
{
    if (!m_sink || m_source->bytesAvailable() == 0) {
        m_feeder->stop();
        return;
    }
    const qint64 room = m_sink->bytesFree() / SoundFormat::BytesPerFrame * SoundFormat::BytesPerFrame;
    if (room > 0)
        m_input->write(m_source->read(room));
    if (m_source->bytesAvailable() > 0) {
        m_feeder->start();
    } else {
        m_feeder->stop();
        m_pauser->start();
    }
}

void SoundOutput::pause()
{
    if (m_sink && m_source->bytesAvailable() == 0 && m_sink->state() != QAudio::StoppedState)
        m_sink->suspend();
}

const QByteArray &SoundOutput::samplesOf(const QString &path)
{
    auto known = m_sounds.constFind(path);
    if (known == m_sounds.constEnd())
        known = m_sounds.insert(path, decodeSound(path));
    return *known;
}

void SoundOutput::playGenerated(const QString &key, const std::function<QByteArray()> &generate)
{
    try {
        m_source->stop();
        if (!openStream())
            return;
        prepareGenerated(key, generate);
        const QByteArray pcm = m_generated.value(key);
        if (pcm.isEmpty())
            return;
        m_source->play(pcm);
        m_pauser->stop();
        if (m_sink->state() == QAudio::SuspendedState)
            m_sink->resume();
        feed();
    } catch (...) {
    }
}

void SoundOutput::prepareGenerated(const QString &key, const std::function<QByteArray()> &generate)
{
    try {
        if (!m_generated.contains(key))
            m_generated.insert(key, generate());
    } catch (...) {
        m_generated.insert(key, {});
    }
}
