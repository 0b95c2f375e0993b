#pragma once
#include <QObject>
#include <QString>

class QThread;

// Plays one sound file at a time by name. Opening a new file cuts whatever still plays, so
// fast typing never piles sounds up. Sound is a nicety: every error is swallowed.
//
// The player lives on a thread of its own: opening a file can block for tens of
// milliseconds (longer without a sound device), and the key that asked for it must not wait.
// Requests that arrive while the player is still busy collapse into the newest one, which
// would have cut the others short anyway.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Plays the file at path when it exists; does nothing otherwise. Returns at once.
    void play(const QString &path);

    // The file most recently handed to the player, empty before the first one.
    QString fileName() const { return m_fileName; }

private:
    class Worker;
    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr;
    QString m_fileName;
};
