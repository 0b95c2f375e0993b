#pragma once
#include <functional>
#include <mutex>

// Lets another thread stop a PostForm call at once, whatever it is waiting for: abort() makes the
// call it is given to, and every later one, fail with PostFormError without waiting out its
// time-outs. Every member may be called from any thread.
class PostFormAbort
{
public:
    PostFormAbort() = default;
    PostFormAbort(const PostFormAbort &) = delete;
    PostFormAbort &operator=(const PostFormAbort &) = delete;

    void abort();
    bool isAborted() const;

    // For PostForm: `wake` interrupts the transfer that is under way; abort() calls it while it
    // is set. Returns false, and keeps nothing, when the abort has already happened.
    bool setWakeUp(std::function<void()> wake);
    // For PostForm, before the transfer that `wake` interrupts goes away. Once this returns,
    // `wake` is not running and will not run again.
    void clearWakeUp();

private:
    mutable std::mutex m_mutex;
    bool m_aborted = false;
    std::function<void()> m_wake;
};
