/*
 * Starts a process, waits for it within the limit, and clears its group before collecting the
 * result.
 */
#include "programrun.h"

#include "processgroups.h"

#include <QProcess>

ProgramRun runToEnd(QProcess &process, const QString &program, const QStringList &arguments, int timeoutMs)
{
    ProgramRun run;
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return run;
    run.finished = process.waitForFinished(timeoutMs);
    ProcessGroups::stop(&process, 2000);
    // A run stopped at the limit keeps exitCode -1, because finished was recorded before the stop.
    if (run.finished && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
