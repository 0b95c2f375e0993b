/*
 * Polls a condition by blocking the calling thread.
 */
#include "waituntil.h"

#include <QElapsedTimer>
#include <QThread>

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Asked before the clock is read, so even a timeout of 0 gets one try.
        if (condition())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(20);
    }
}
