#include "audiostream.h"

#include "sounddecoder.h"

#include <windows.h>

#include <mmsystem.h>

// Windows plays through waveOut on the wave mapper, the one audio API every Windows since the
// first has, and the simplest: opened on WAVE_MAPPER the stream goes to the default output,
// and since Windows 7 the system moves it when the parent picks another default. waveOut runs
// in the process itself, with no server to wait for: opening, writing and cutting return at
// once.
class AudioStream::Private
{
public:
    ~Private() { close(); }

    bool open()
    {
        if (m_out)
            return true;
        WAVEFORMATEX format {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = SoundFormat::Channels;
        format.nSamplesPerSec = SoundFormat::SampleRate;
        format.wBitsPerSample = 16;
        format.nBlockAlign = SoundFormat::BytesPerFrame;
        format.nAvgBytesPerSec = SoundFormat::SampleRate * SoundFormat::BytesPerFrame;
        if (waveOutOpen(&m_out, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            m_out = nullptr; // no output now: the next sound looks again
            return false;
        }
        return true;
    }

    void play(const QByteArray &pcm)
    {
        stop();
        if (pcm.isEmpty() || !open())
            return;
        // waveOut reads the samples in place while they play, so they are held until cut.
        m_playing = pcm;
        m_header = {};
        m_header.lpData = const_cast<char *>(m_playing.constData());
        m_header.dwBufferLength = DWORD(m_playing.size());
        if (waveOutPrepareHeader(m_out, &m_header, sizeof m_header) != MMSYSERR_NOERROR) {
            m_playing.clear();
            return;
        }
        m_prepared = true;
        // A failure here is an output that went away; the next sound opens the default anew.
        if (waveOutWrite(m_out, &m_header, sizeof m_header) != MMSYSERR_NOERROR)
            close();
    }

    void close()
    {
        stop();
        if (m_out)
            waveOutClose(m_out);
        m_out = nullptr;
    }

private:
    void stop()
    {
        if (m_prepared) {
            waveOutReset(m_out); // hands the buffer back at once, played or not
            waveOutUnprepareHeader(m_out, &m_header, sizeof m_header);
            m_prepared = false;
        }
        m_playing.clear();
    }

    HWAVEOUT m_out = nullptr;
    WAVEHDR m_header {};
    bool m_prepared = false;
    QByteArray m_playing;
};

AudioStream::AudioStream()
    : d(std::make_unique<Private>())
{
}

AudioStream::~AudioStream() = default;

void AudioStream::prepare()
{
    d->open();
}

void AudioStream::play(const QByteArray &pcm)
{
    d->play(pcm);
}
