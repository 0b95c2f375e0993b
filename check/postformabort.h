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

// For PostForm: lets `abort` (when there is one) interrupt a transfer through `wake` for as long
// as this object lives, and takes the wake-up back when it goes, before the transfer does.
class PostFormWakeUp
{
public:
    PostFormWakeUp(PostFormAbort *abort, std::function<void()> wake)
        : m_abort(abort)
        , m_aborted(abort && !abort->setWakeUp(std::move(wake)))
    {
    }
    ~PostFormWakeUp()
    {
        if (m_abort)
            m_abort->clearWakeUp();
    }
    PostFormWakeUp(const PostFormWakeUp &) = delete;
    PostFormWakeUp &operator=(const PostFormWakeUp &) = delete;

    // True when the abort had come first: nothing was set, the transfer should not start.
    bool alreadyAborted() const { return m_aborted; }

private:
    PostFormAbort *m_abort;
    bool m_aborted;
};
