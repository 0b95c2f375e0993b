#pragma once
#include <QByteArray>
#include <QStringList>

class QProcess;

// What a program said and how it ended.
struct ProgramRun
{
    bool finished = false; // false: it did not start, or was stopped at the time limit
    int exitCode = -1; // -1 when it did not exit normally
    QByteArray out;
    QByteArray err;

    bool succeeded() const { return finished && exitCode == 0; }
    QByteArray all() const { return out + err; }
};

// Runs `program` to its end in `process`, which the caller has prepared (environment, working
// folder) and adopted into a process group of its own (ProcessGroups::adopt). Whatever the
// program left running in its group is stopped before this returns, and so is the program
// itself when it is still running after `timeoutMs`.
ProgramRun runToEnd(QProcess &process, const QString &program, const QStringList &arguments, int timeoutMs);
