/*
 * Records which files get opened in the given folders by setting inotify watches in the
 * constructor, after which the kernel queues events. opened() drains that queue into a list that
 * only grows, and waitForOpen() polls opened(), so an open from before the call counts too. When
 * one folder cannot be watched, the error text stays set and the folders after it are not tried.
 */
#include "fileopenwatch.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

FileOpenWatch::FileOpenWatch(const QStringList &folders)
{
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
        m_error = QStringLiteral("inotify: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    for (const QString &folder : folders) {
        const QString path = QDir(folder).absolutePath();
        const int wd = inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
        if (wd < 0) {
            m_error = QStringLiteral("cannot watch %1: %2")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_folders.insert(wd, path);
    }
}

FileOpenWatch::~FileOpenWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QStringList FileOpenWatch::opened()
{
    // The kernel fills this with whole inotify_event records, which are read in place and so need
    // that type's alignment.
    alignas(inotify_event) char buffer[16 * 1024];
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        // The descriptor does not block, so an emptied queue gives -1 and ends the loop instead of
        // hanging.
        if (length <= 0)
            break;
        for (ssize_t at = 0; at < length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            // An event without a name does not concern a file inside a folder.
            if (event->len > 0) {
                const QString path
                    = m_folders.value(event->wd) + QLatin1Char('/') + QFile::decodeName(event->name);
                if (!m_opened.contains(path))
                    m_opened.append(path);
            }
            // Records vary in length: the name's padded size follows the fixed part.
            at += sizeof(inotify_event) + event->len;
        }
    }
    return m_opened;
}

bool FileOpenWatch::waitForOpen(const QString &folder, const QString &prefix, int timeoutMs)
{
    const QString start = QDir(folder).absolutePath() + QLatin1Char('/') + prefix;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (const QString &path : opened())
            if (path.startsWith(start))
                return true;
        // Tested after the look at the list, so even a timeout of 0 looks once.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
}
