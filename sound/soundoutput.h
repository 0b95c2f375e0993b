#pragma once
#include "audiostream.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

// The sound thread's side of the media player: decodes each sound file once, keeps its
// samples, and plays them through the one output stream. Lives on the thread it is used
// from, never the UI thread: decoding a file or making a sound takes time a key press must
// not wait for.
class SoundOutput : public QObject
{
    Q_OBJECT
public:
    explicit SoundOutput(QObject *parent = nullptr);
    ~SoundOutput() override;

    // Starts talking to the sound server ahead of the first press, so that one is not late.
    void prepare();
    // A file that does not exist changes nothing; one that exists cuts whatever plays and
    // is then heard from its start, unless it cannot be decoded or there is no sound server.
    void play(const QString &path);
    // The same for samples a program makes, made once per key and kept.
    void playGenerated(const QString &key, const std::function<QByteArray()> &generate);
    void prepareGenerated(const QString &key, const std::function<QByteArray()> &generate);

private:
    const QByteArray &samplesOf(const QString &path);
    const QByteArray &generatedSamplesOf(const QString &key, const std::function<QByteArray()> &generate);

    // Decoded or made once per path or key, failures included (as empty samples), for the run.
    QHash<QString, QByteArray> m_sounds;
    QHash<QString, QByteArray> m_generated;
    AudioStream m_stream;
};
