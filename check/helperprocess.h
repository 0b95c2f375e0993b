#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

class PostFormAbort;

// Runs a helper program to its end and hands back what it wrote. The program gets `input` on its
// standard input; what it writes to standard output and standard error is kept in memory files,
// up to `maxOutput` bytes each, so it never blocks on a full pipe and the caller never polls one.
//
// The run ends early, with the helper killed, when `abort` is aborted (from any thread) or when
// `deadlineMs` has passed; killing and reaping take no time, so neither ever waits for what the
// helper waits for. No shell is involved: `arguments` reach the program as they are.
//
// Blocks the calling thread; needs no event loop; may be called from several threads at once.
class HelperProcess
{
public:
    enum class Ending { Exited, Crashed, Aborted, TimedOut, NotStarted };

    struct Result
    {
        Ending ending = Ending::NotStarted;
        int exitCode = -1; // when Exited; the signal's number when Crashed
        QByteArray output; // standard output, at most maxOutput + 1 bytes
        QByteArray errors; // standard error, likewise
        QString startError; // why it did not start, when NotStarted
    };

    static Result run(const QString &program, const QStringList &arguments, const QByteArray &input,
        qint64 maxOutput, int deadlineMs, PostFormAbort *abort);
};
