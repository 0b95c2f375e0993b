#pragma once
#include <QObject>
#include <QString>

class QMediaPlayer;
class QAudioOutput;

// Plays one sound file at a time by name. Opening a new file cuts whatever still plays, so
// fast typing never piles sounds up. Sound is a nicety: every error is swallowed.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);

    // Plays the file at path when it exists; does nothing otherwise.
    void play(const QString &path);

    // The file most recently handed to the player, empty before the first one.
    QString fileName() const { return m_fileName; }

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QString m_fileName;
};
