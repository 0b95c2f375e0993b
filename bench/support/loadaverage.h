#pragma once
#include <QByteArray>
#include <QFile>

// The machine's load averages over 1, 5 and 15 minutes: figures taken beside others' builds
// say so.
inline QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').mid(0, 3).join(' ') : "?";
}
