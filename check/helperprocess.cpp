#include "helperprocess.h"

#include "postformabort.h"

#include <QDeadlineTimer>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A file descriptor closed when it goes.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Debian 12's glibc declares pidfd_open() without C linkage for C++, so it is called directly.
int pidfdOpen(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::lseek(fd, 0, SEEK_SET) == 0;
}

// What the helper left in a memory file, from its start, at most `limit` bytes.
QByteArray readBack(int fd, qint64 limit)
{
    QByteArray data;
    char chunk[16384];
    while (data.size() < limit) {
        const ssize_t n
            = ::pread(fd, chunk, size_t(qMin<qint64>(sizeof chunk, limit - data.size())), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        data.append(chunk, n);
    }
    return data;
}

} // namespace

HelperProcess::Result HelperProcess::run(const QString &program, const QStringList &arguments,
    const QByteArray &input, qint64 maxOutput, int deadlineMs, PostFormAbort *abort)
{
    Result result;
    const QDeadlineTimer deadline(deadlineMs);
    const Fd in(::memfd_create("helper-input", MFD_CLOEXEC));
    const Fd out(::memfd_create("helper-output", MFD_CLOEXEC));
    const Fd err(::memfd_create("helper-errors", MFD_CLOEXEC));
    if (!in.isValid() || !out.isValid() || !err.isValid()) {
        result.startError = systemError("memfd_create");
        return result;
    }
    if (!writeAll(in.get(), input)) {
        result.startError = systemError("writing the helper's input");
        return result;
    }

    // dup2 onto 0, 1 and 2 clears close-on-exec there, and only there: the helper inherits
    // nothing else of ours.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, in.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, out.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err.get(), STDERR_FILENO);
    // The calling thread may block signals for its own reasons; the helper starts clean.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    const QByteArray path = program.toLocal8Bit();
    std::vector<QByteArray> argumentBytes { path };
    for (const QString &argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, path.constData(), &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        errno = spawned;
        result.startError = systemError(path.constData());
        return result;
    }

    bool timedOut = false;
    QString watchError;
    {
        // Until the helper is reaped its pid cannot be reused, so killing it by pid is safe for
        // as long as the abort can call this; it can no longer once this block is left.
        const PostFormWakeUp wakeUp(abort, [pid] { ::kill(pid, SIGKILL); });
        const Fd exited(pidfdOpen(pid));
        if (!exited.isValid())
            watchError = systemError("pidfd_open");
        if (wakeUp.alreadyAborted() || !exited.isValid()) {
            ::kill(pid, SIGKILL);
        } else {
            for (;;) {
                pollfd watch { exited.get(), POLLIN, 0 };
                const int ready = ::poll(&watch, 1, int(qMin<qint64>(deadline.remainingTime(), INT_MAX)));
                if (ready > 0)
                    break;
                if (ready < 0 && errno == EINTR)
                    continue;
                timedOut = true;
                ::kill(pid, SIGKILL);
                break;
            }
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    if (!watchError.isEmpty()) {
        result.startError = watchError;
        return result;
    }
    if (abort && abort->isAborted()) {
        result.ending = Ending::Aborted;
    } else if (timedOut) {
        result.ending = Ending::TimedOut;
    } else if (WIFEXITED(status)) {
        result.ending = Ending::Exited;
        result.exitCode = WEXITSTATUS(status);
    } else {
        result.ending = Ending::Crashed;
        result.exitCode = WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    }
    result.output = readBack(out.get(), maxOutput + 1);
    result.errors = readBack(err.get(), maxOutput + 1);
    return result;
}
