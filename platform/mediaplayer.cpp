#include "mediaplayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMutex>
#include <QThread>
#include <QUrl>

// Owns the real player on the sound thread and plays the newest request.
class MediaPlayer::Worker : public QObject
{
public:
    void request(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        const bool idle = m_pending.isEmpty();
        m_pending = path;
        if (idle)
            QMetaObject::invokeMethod(
                this, [this] { playPending(); }, Qt::QueuedConnection);
    }

private:
    void playPending()
    {
        QString path;
        {
            QMutexLocker lock(&m_mutex);
            path = std::exchange(m_pending, QString());
        }
        if (path.isEmpty())
            return;
        try {
            // Made on first use, on this thread: a toy started without sounds never loads
            // the multimedia back end at all.
            if (!m_player) {
                m_player = new QMediaPlayer(this);
                m_player->setAudioOutput(new QAudioOutput(m_player));
            }
            m_player->setSource(QUrl::fromLocalFile(path));
            m_player->play();
        } catch (...) {
            // No sound device, a broken file: the letter or picture still shows.
        }
    }

    QMutex m_mutex;
    QString m_pending;
    QMediaPlayer *m_player = nullptr;
};

MediaPlayer::MediaPlayer(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_worker(new Worker)
{
    m_thread->setObjectName(QStringLiteral("sound"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

MediaPlayer::~MediaPlayer()
{
    m_thread->quit();
    // A sound back end stuck on a dead device must not hold up leaving: after a short wait
    // the thread is abandoned to the end of the process.
    if (m_thread->wait(2000))
        delete m_thread;
}

void MediaPlayer::play(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    m_fileName = path;
    m_worker->request(path);
}
