/*
 * Hands out one sound's bytes as the device is read, moving m_position forward until the sound is
 * used up; after that, or after a stop, a read returns 0.
 */
#include "pcmsource.h"

#include <algorithm>
#include <cstring>

PcmSource::PcmSource(QObject *parent)
    : QIODevice(parent)
{
    // Unbuffered: a read-ahead buffer would keep playing the old sound after a cut.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void PcmSource::play(const QByteArray &pcm)
{
    m_pcm = pcm;
    m_position = 0;
}

void PcmSource::stop()
{
    m_pcm.clear();
    m_position = 0;
}

qint64 PcmSource::bytesAvailable() const
{
    return m_pcm.size() - m_position;
}

qint64 PcmSource::readData(char *data, qint64 maxSize)
{
    const qint64 count = std::min(maxSize, m_pcm.size() - m_position);
    if (count <= 0)
        return 0;
    std::memcpy(data, m_pcm.constData() + m_position, size_t(count));
    m_position += count;
    // The last byte is out, so the samples are let go.
    if (m_position == m_pcm.size())
        stop();
    return count;
}
