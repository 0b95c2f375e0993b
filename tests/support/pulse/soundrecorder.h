#pragma once
#include <QList>
#include <QString>
#include <QVector>
#include <chrono>

class SoundServer;
class QProcess;

// Records what a sound server's source hears (parec, 16-bit mono at 44100 Hz) and ties every
// sample to the steady clock, so a test can ask what was heard after a moment of its own.
//
// The tie: a sample cannot reach us before it was played, so for every read, (time of the
// read - samples so far / rate) is no earlier than the moment the first sample was played;
// the smallest such value over all reads is the best estimate of that moment, good to the
// recorder's latency (a few milliseconds).
//
// Nothing is read in the background: listen() reads while it waits, and the test calls it
// whenever it waits for sound (the pipe holds seconds of sound in between).
class SoundRecorder
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int Rate = 44100;

    // A stretch of sound between silences.
    struct Burst
    {
        Clock::time_point start;
        Clock::time_point end;
        int peak = 0; // largest absolute sample
    };

    SoundRecorder(const SoundServer &server, const QString &source);
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder &) = delete;
    SoundRecorder &operator=(const SoundRecorder &) = delete;

    // True once the recorder delivers samples.
    bool isRecording() const { return !m_samples.isEmpty(); }
    QString errorString() const { return m_error; }

    // Reads what arrives for the given time.
    void listen(std::chrono::milliseconds duration);
    // Listens until samples up to `until` (a moment of the steady clock) are in.
    void listenUntil(Clock::time_point until);

    // Stretches louder than threshold, split where at least quietMs of silence lies between,
    // that start at or after `from`.
    QList<Burst> bursts(Clock::time_point from, int threshold = 400, int quietMs = 60) const;
    // The largest absolute sample between the two moments.
    int peak(Clock::time_point from, Clock::time_point to) const;
    // The samples heard between the two moments.
    QVector<qint16> samples(Clock::time_point from, Clock::time_point to) const;

private:
    qint64 sampleAt(Clock::time_point moment) const;
    Clock::time_point timeOf(qint64 sample) const;
    void readAvailable();

    QProcess *m_process = nullptr;
    QString m_error;
    QVector<qint16> m_samples;
    QByteArray m_partial;
    Clock::time_point m_origin = Clock::time_point::max();
};
