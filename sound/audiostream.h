#pragma once
#include <QByteArray>
#include <memory>

// The toy's one output stream: 16-bit mono samples at SoundFormat::SampleRate, played on
// whatever output the system uses as its default at the moment a sound starts, so sound
// follows the parent's headphones, TV or speakers as they come and go.
//
// Made for the sound thread, but nothing here ever waits for the sound server: a server that
// is missing, comes late, restarts or hangs costs a silent press at worst, never a late one,
// and the destructor returns at once whatever the server does. Without a server a sound is
// dropped quietly; the next one asked for looks for a server again, so one that came late or
// came back is heard from its first sound on, and a toy nobody plays with asks for nothing.
//
// Linux talks to the sound server (PulseAudio, or PipeWire's PulseAudio service) through
// libpulse; Windows uses its own audio API behind the same class.
class AudioStream
{
public:
    AudioStream();
    ~AudioStream();
    AudioStream(const AudioStream &) = delete;
    AudioStream &operator=(const AudioStream &) = delete;

    // Starts talking to the sound server ahead of the first sound, so that one is not late.
    // Returns at once.
    void prepare();
    // Plays pcm from its first sample, cutting whatever still plays. The samples are shared,
    // not copied. Returns at once; an empty pcm only cuts.
    void play(const QByteArray &pcm);

    class Private;

private:
    std::unique_ptr<Private> d;
};
