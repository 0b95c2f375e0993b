#pragma once
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class PostFormAbort;
class QThread;

// The one way this program runs blocking work (a form post and what goes with it) off the UI
// thread. Each piece of work gets a thread of its own, which ends and goes away when the work
// returns; the UI thread either polls a flag the work sets or is told through `done`.
//
// The work is handed a PostFormAbort to pass on to PostForm. stop() aborts them all, so a post
// waiting for the network ends at once, and waits for the threads. It runs by itself when the
// application is about to quit and when the owner lets this object go: leaving never waits for
// the network, and no thread outlives its owner. Whatever a piece of work touches must outlive
// this object.
//
// Use it from the thread that made it (the UI thread).
class BackgroundWork : public QObject
{
    Q_OBJECT
public:
    using Task = std::function<void(PostFormAbort &abort)>;

    explicit BackgroundWork(QObject *parent = nullptr);
    ~BackgroundWork() override;

    // Starts `work` on a new thread and returns at once. With a `receiver`, `done` runs on the
    // receiver's thread once `work` has returned, unless the receiver is gone by then or stop()
    // got there first.
    void start(Task work, QObject *receiver = nullptr, std::function<void()> done = {});

    // Aborts every piece of work that is still running and waits until their threads have ended.
    void stop();

    // How many pieces of work have been started and not yet cleared away: running, or returned
    // while this object's thread has not yet handled their end.
    int count() const { return int(m_running.size()); }

private:
    struct Running
    {
        QThread *thread;
        std::shared_ptr<PostFormAbort> abort;
    };

    bool forget(QThread *thread);

    std::vector<Running> m_running;
};
