#include "processgroups.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QVariant>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Write end of the pipe to the watchdog, -1 before it is started. Only ever written with
// single 4-byte writes, which a pipe keeps whole, from children about to run their program
// as well as from the test itself.
int g_watchdog = -1;

// The watchdog: reads pids (positive: watch, negative: forget) until the test's end of the
// pipe closes, then kills every group still listed. Runs in a child forked from a process
// with threads, so it makes only async-signal-safe calls and allocates nothing.
[[noreturn]] void runWatchdog(int input)
{
    ::setsid(); // out of the terminal's group: a Ctrl+C to the test must not skip the clean-up
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
    ::dup2(input, 0);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 1);
    ::dup2(null, 2);
    // Nothing else stays open, above all not the test runner's output.
    for (int fd = 3; fd < 65536; ++fd)
        ::close(fd);

    constexpr int Capacity = 1024;
    std::int32_t pids[Capacity];
    int count = 0;
    std::int32_t value;
    for (;;) {
        const ssize_t got = ::read(0, &value, sizeof value);
        if (got < 0 && errno == EINTR)
            continue;
        if (got != sizeof value)
            break;
        if (value > 0 && count < Capacity) {
            pids[count++] = value;
        } else if (value < 0) {
            for (int i = 0; i < count; ++i)
                if (pids[i] == -value)
                    pids[i--] = pids[--count];
        }
    }
    for (int i = 0; i < count; ++i) {
        ::kill(-pids[i], SIGKILL);
        ::kill(pids[i], SIGKILL);
    }
    ::_exit(0);
}

void startWatchdog()
{
    if (g_watchdog >= 0)
        return;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[1]);
        runWatchdog(fds[0]);
    }
    ::close(fds[0]);
    if (pid < 0) {
        ::close(fds[1]);
        return;
    }
    g_watchdog = fds[1];
}

void tellWatchdog(std::int32_t value)
{
    if (g_watchdog >= 0) [[maybe_unused]]
        const ssize_t written = ::write(g_watchdog, &value, sizeof value);
}

// The process id outlives the process in a property: QProcess forgets it once the process
// has ended, but its group may not have.
constexpr char PidProperty[] = "plimzyProcessGroup";

qint64 groupOf(const QProcess *process)
{
    const qint64 pid = process->processId();
    return pid > 0 ? pid : process->property(PidProperty).toLongLong();
}

} // namespace

void ProcessGroups::adopt(QProcess *process, std::function<void()> inChild)
{
    startWatchdog();
    QObject::connect(process, &QProcess::started, process,
        [process] { process->setProperty(PidProperty, process->processId()); });
    process->setChildProcessModifier([inChild] {
        ::setsid();
        // Registered before the program runs, so no moment passes in which the test could
        // end and leave it behind.
        tellWatchdog(std::int32_t(::getpid()));
        if (inChild)
            inChild();
    });
}

void ProcessGroups::watch(qint64 pid)
{
    startWatchdog();
    if (pid > 0)
        tellWatchdog(std::int32_t(pid));
}

void ProcessGroups::stop(QProcess *process, int timeoutMs)
{
    const qint64 pid = groupOf(process);
    if (pid > 0) {
        // The whole group: a program's own children (a shell's, a compositor's) go with it.
        ::kill(-pid_t(pid), SIGTERM);
        if (process->state() != QProcess::NotRunning)
            process->terminate();
        QElapsedTimer clock;
        clock.start();
        // Waits for the group, not only the leader: a member left running would hold on
        // to whatever the leader shared with it.
        while (::kill(-pid_t(pid), 0) == 0 && clock.elapsed() < timeoutMs) {
            process->waitForFinished(20);
            QThread::msleep(process->state() == QProcess::NotRunning ? 20 : 0);
        }
        ::kill(-pid_t(pid), SIGKILL);
    }
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(timeoutMs);
    }
    if (pid > 0)
        tellWatchdog(-std::int32_t(pid));
}

void ProcessGroups::kill(qint64 pid)
{
    if (pid <= 0)
        return;
    ::kill(-pid_t(pid), SIGKILL);
    ::kill(pid_t(pid), SIGKILL);
    tellWatchdog(-std::int32_t(pid));
}
