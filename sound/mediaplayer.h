#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QThread;
class SoundOutput;

// Plays one sound file at a time by name. A new sound cuts whatever still plays, so fast
// typing never piles sounds up. Sound is a nicety: every error is swallowed.
//
// Each file is decoded once, on its first use, and played from memory through one audio
// stream that stays open for the whole run, on whatever output is the default at the moment.
// Decoding happens on a thread of its own: neither a key press nor leaving the toy may wait
// for it.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Starts the sound thread, which opens the audio stream ahead of the first sound. Talking
    // to the sound server takes time that a window's first frame should not wait for, so the
    // owner calls this once that frame is up; play() starts it as well. Returns at once.
    void start();

    // Plays the file at path when it is a readable plain file; does nothing otherwise (a
    // folder or a named pipe by that name included). Returns at once.
    void play(const QString &path);

    // Samples made by a program instead of read from a file (a spoken letter, say): 16-bit
    // mono at SoundFormat::SampleRate, or empty when there is nothing to play.
    using Generator = std::function<QByteArray()>;
    // Plays what generate makes, cutting whatever still plays, as play() does. generate runs on
    // the sound thread, once per key for the whole run (its result is kept, an empty one too),
    // and may run after the caller is gone: it must own what it uses. Returns at once.
    void playGenerated(const QString &key, Generator generate);
    // Makes and keeps the samples ahead of their first play, without playing anything.
    void prepareGenerated(const QString &key, Generator generate);

private:
    QThread *m_thread = nullptr;
    SoundOutput *m_output = nullptr;
    bool m_started = false;
};
