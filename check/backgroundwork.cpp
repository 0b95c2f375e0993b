#include "backgroundwork.h"

#include "postformabort.h"

#include <QCoreApplication>
#include <QThread>

BackgroundWork::BackgroundWork(QObject *parent)
    : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &BackgroundWork::stop);
}

BackgroundWork::~BackgroundWork()
{
    stop();
}

// Takes `thread` off the list; false when stop() already has it.
bool BackgroundWork::forget(QThread *thread)
{
    for (auto it = m_running.begin(); it != m_running.end(); ++it) {
        if (it->thread == thread) {
            m_running.erase(it);
            return true;
        }
    }
    return false;
}

void BackgroundWork::start(Task work, QObject *receiver, std::function<void()> done)
{
    auto abort = std::make_shared<PostFormAbort>();
    QThread *thread = QThread::create([work = std::move(work), abort] { work(*abort); });
    m_running.push_back({ thread, abort });
    // Both run on this object's thread, where `thread` lives too, after the work has returned.
    // The first one's context is `thread`, so a thread that stop() has already deleted takes
    // its pending call with it.
    connect(thread, &QThread::finished, thread, [this, thread] {
        if (forget(thread))
            thread->deleteLater();
    });
    if (receiver && done)
        connect(thread, &QThread::finished, receiver, std::move(done));
    thread->start();
}

void BackgroundWork::stop()
{
    std::vector<Running> all;
    all.swap(m_running);
    for (const Running &work : all)
        work.abort->abort();
    for (const Running &work : all) {
        work.thread->wait();
        delete work.thread;
    }
}
