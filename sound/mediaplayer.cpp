#include "mediaplayer.h"

#include "soundoutput.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// How long leaving the toy waits for the sound thread. Nothing on it waits for the sound
// server, so it ends in a millisecond; the bound only keeps a thread stuck in a broken sound
// library from keeping the toy on the screen.
constexpr int StopWaitMs = 250;

} // namespace

MediaPlayer::MediaPlayer(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_output(new SoundOutput)
{
    m_thread->setObjectName(QStringLiteral("sound"));
    m_output->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_output, &QObject::deleteLater);
    connect(m_thread, &QThread::started, m_output, &SoundOutput::prepare);
}

MediaPlayer::~MediaPlayer()
{
    if (!m_started) {
        delete m_output;
        delete m_thread;
        return;
    }
    m_thread->quit();
    // A thread that does not end is left to end with the process; Qt forbids deleting it
    // while it runs, so it is deliberately not deleted then.
    if (m_thread->wait(QDeadlineTimer(StopWaitMs)))
        delete m_thread;
}

void MediaPlayer::start()
{
    if (m_started)
        return;
    m_started = true;
    m_thread->start();
}

void MediaPlayer::play(const QString &path)
{
    start();
    QMetaObject::invokeMethod(
        m_output, [output = m_output, path] { output->play(path); }, Qt::QueuedConnection);
}

void MediaPlayer::playGenerated(const QString &key, Generator generate)
{
    start();
    QMetaObject::invokeMethod(
        m_output,
        [output = m_output, key, generate = std::move(generate)] { output->playGenerated(key, generate); },
        Qt::QueuedConnection);
}

void MediaPlayer::prepareGenerated(const QString &key, Generator generate)
{
    start();
    QMetaObject::invokeMethod(
        m_output,
        [output = m_output, key, generate = std::move(generate)] { output->prepareGenerated(key, generate); },
        Qt::QueuedConnection);
}
