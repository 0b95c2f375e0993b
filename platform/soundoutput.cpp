#include "soundoutput.h"

#include "pcmsource.h"
#include "sounddecoder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFileInfo>
#include <QMediaDevices>

namespace {

// What the stream holds ahead of the speaker. It is also how late a sound that cuts
// another one starts, so it stays short; the sound thread does nothing else, so it keeps up.
constexpr int BufferMs = 40;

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
{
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
        if (!QFileInfo::exists(path))
            return;
        m_source->stop();
        // Without a device nothing is decoded: a toy with no sound costs nothing.
        if (!openStream())
            return;
        const QByteArray &pcm = samplesOf(path);
        if (pcm.isEmpty())
            return;
        m_source->play(pcm);
        if (m_sink->state() == QAudio::SuspendedState)
            m_sink->resume();
    } catch (...) {
        // A broken file or device: the letter or picture still shows.
    }
}

bool SoundOutput::openStream()
{
    if (m_sink && m_sink->error() == QAudio::NoError)
        return true;
    // A stream that failed (the sound server went away) is replaced by a fresh one.
    delete std::exchange(m_sink, nullptr);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(streamFormat()))
        return false;
    auto *sink = new QAudioSink(device, streamFormat(), this);
    sink->setBufferSize(qsizetype(SoundFormat::SampleRate) * SoundFormat::BytesPerFrame * BufferMs / 1000);
    // Nothing left to play: pause the stream rather than feed it silence.
    connect(sink, &QAudioSink::stateChanged, this, [sink](QAudio::State state) {
        if (state == QAudio::IdleState)
            sink->suspend();
    });
    sink->start(m_source);
    if (sink->error() != QAudio::NoError) {
        delete sink;
        return false;
    }
    m_sink = sink;
    return true;
}

const QByteArray &SoundOutput::samplesOf(const QString &path)
{
    auto known = m_sounds.constFind(path);
    if (known == m_sounds.constEnd())
        known = m_sounds.insert(path, DecodeSound(path));
    return *known;
}
