#include "backgroundwork.h"

#include "postformabort.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <memory>
#include <vector>

namespace {

struct Running
{
    QThread *thread;
    std::shared_ptr<PostFormAbort> abort;
};

struct Registry
{
    QMutex mutex;
    std::vector<Running> running;
    bool stopsAtQuit = false;
};

Registry &registry()
{
    static Registry r;
    return r;
}

// Takes `thread` off the list; false when StopBackgroundWork() already has it.
bool forget(QThread *thread)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    for (auto it = r.running.begin(); it != r.running.end(); ++it) {
        if (it->thread == thread) {
            r.running.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace

void StartBackgroundWork(BackgroundTask work, QObject *receiver, std::function<void()> done)
{
    Registry &r = registry();
    auto abort = std::make_shared<PostFormAbort>();
    QThread *thread = QThread::create([work = std::move(work), abort] { work(*abort); });
    {
        QMutexLocker lock(&r.mutex);
        r.running.push_back({ thread, abort });
        if (!r.stopsAtQuit && QCoreApplication::instance()) {
            r.stopsAtQuit = true;
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                QCoreApplication::instance(), &StopBackgroundWork);
        }
    }
    // Both run on the starting thread, where `thread` lives, after the work has returned.
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        if (forget(thread))
            thread->deleteLater();
    });
    if (receiver && done)
        QObject::connect(thread, &QThread::finished, receiver, std::move(done));
    thread->start();
}

void StopBackgroundWork()
{
    std::vector<Running> all;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        all.swap(r.running);
    }
    for (const Running &work : all)
        work.abort->abort();
    for (const Running &work : all) {
        work.thread->wait();
        delete work.thread;
    }
}

int BackgroundWorkCount()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return int(r.running.size());
}
