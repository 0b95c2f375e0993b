#include "mediaplayer.h"

#include "soundoutput.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// How long leaving the toy waits for the sound thread to close its stream. Closing takes a
// millisecond, but a slow build on a busy machine (the sanitizers) has taken over 40: a thread
// still closing when the process's global destructors run has the sound library's main loop torn
// down under it, which aborts. Only a sound server that hangs outlasts this, and it must not
// keep the toy on the screen any longer.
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
    // A thread stuck on a hung server is left to end with the process; Qt forbids deleting
    // it while it runs, so it is deliberately not deleted then.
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
        m_output, [output = m_output, key, generate = std::move(generate)] { output->playGenerated(key, generate); },
        Qt::QueuedConnection);
}

void MediaPlayer::prepareGenerated(const QString &key, Generator generate)
{
    start();
    QMetaObject::invokeMethod(
        m_output, [output = m_output, key, generate = std::move(generate)] { output->prepareGenerated(key, generate); },
        Qt::QueuedConnection);
}
