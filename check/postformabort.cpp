#include "postformabort.h"

void PostFormAbort::abort()
{
    // The wake-up runs under the lock, so clearWakeUp() cannot return while it touches a
    // transfer that is about to be freed.
    std::lock_guard lock(m_mutex);
    m_aborted = true;
    if (m_wake)
        m_wake();
}

bool PostFormAbort::isAborted() const
{
    std::lock_guard lock(m_mutex);
    return m_aborted;
}

bool PostFormAbort::setWakeUp(std::function<void()> wake)
{
    std::lock_guard lock(m_mutex);
    if (m_aborted)
        return false;
    m_wake = std::move(wake);
    return true;
}

void PostFormAbort::clearWakeUp()
{
    std::lock_guard lock(m_mutex);
    m_wake = nullptr;
}
