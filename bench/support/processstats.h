#pragma once
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QString>
#include <unistd.h>

// What a running process costs, read from /proc: the figures every benchmark puts beside the
// peer's.

// User plus system CPU time of the process and all its threads, in seconds; -1 when it is gone.
// With `tid`, of that one thread only.
inline double cpuSeconds(qint64 pid, qint64 tid = 0)
{
    QFile stat(tid ? QStringLiteral("/proc/%1/task/%2/stat").arg(pid).arg(tid)
                   : QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields 14 and 15 of stat(5), counted from the one after the command name, which ends
    // with the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// Resident memory in MB; -1 when the process is gone.
inline double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// CPU seconds of each thread of the process, by thread name (threads of one name summed);
// empty when it is gone. Shows which part of a program a figure comes from.
inline QMap<QString, double> threadCpuSeconds(qint64 pid)
{
    QMap<QString, double> threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + tid + QStringLiteral("/comm"));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QString name = QString::fromLocal8Bit(comm.readAll().trimmed());
        const double seconds = cpuSeconds(pid, tid.toLongLong());
        if (seconds >= 0)
            threads[name] += seconds;
    }
    return threads;
}
