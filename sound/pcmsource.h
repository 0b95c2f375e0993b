#pragma once
#include <QByteArray>
#include <QIODevice>

// Where the audio stream's samples come from: one decoded sound at a time, from its
// start. Handing over another sound drops the rest of the current one, so sounds never mix
// or queue. Holds the sound's bytes by Qt's implicit sharing: no copy per press.
class PcmSource : public QIODevice
{
    Q_OBJECT
public:
    explicit PcmSource(QObject *parent = nullptr);

    // Plays pcm from its first byte, instead of whatever was left of the previous sound.
    void play(const QByteArray &pcm);
    // Drops what is left of the current sound.
    void stop();

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_pcm;
    qint64 m_position = 0;
};
