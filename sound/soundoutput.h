#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class PcmSource;
class QAudioSink;
class QIODevice;
class QTimer;

// The sound thread's side of the media player: decodes each sound file once, keeps its
// samples, and plays them through one audio stream that stays open for the whole run
// (paused while nothing plays, so a quiet toy costs nothing). Lives on the thread it is used
// from; nothing here may run on the UI thread, since talking to the sound server can block.
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    explicit SoundOutput(QObject *parent = nullptr);
    ~SoundOutput() override;

    // Opens the stream ahead of the first press, so that one is not late.
    void prepare();
    // A file that does not exist changes nothing; one that exists cuts whatever plays and
    // is then heard from its start, unless it cannot be decoded or there is no sound device.
    void play(const QString &path);
    // The same for samples a program makes, made once per key and kept.
    void playGenerated(const QString &key, const std::function<QByteArray()> &generate);
    void prepareGenerated(const QString &key, const std::function<QByteArray()> &generate);

private:
    bool openStream();
    void feed();
    void pause();
    const QByteArray &samplesOf(const QString &path);
    void playSamples(const QByteArray &pcm);

    // Decoded once per path, failures included (as empty samples), for the whole run.
    QHash<QString, QByteArray> m_sounds;
    QHash<QString, QByteArray> m_generated;
    PcmSource *m_source = nullptr;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_input = nullptr; // the stream's end we write to
    QTimer *m_feeder = nullptr; // tops the stream up while a sound plays
    QTimer *m_pauser = nullptr; // pauses the stream once it has played everything
};
