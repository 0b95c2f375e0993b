// Starts a shell that starts a program of its own, prints both process ids, and then ends
// the way it is told: "abort" (a failed assertion), "kill" (killed outright, as at a test
// runner's time limit) or "stop" (stops the shell's group first, as a test does when it ends
// normally).
#include "processgroups.h"

#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString how = app.arguments().value(1);
    QProcess shell;
    ProcessGroups::adopt(&shell);
    // The shell's errors go where ours do, as a program under test's do.
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell.start(
        QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("sleep 300 & echo $!; echo $$; wait") });
    if (!shell.waitForStarted(5000))
        return 2;
    // Both process ids are out before this process ends, however slowly the shell starts.
    QByteArray pids;
    while (pids.count('\n') < 2 && shell.waitForReadyRead(10000))
        pids += shell.readAllStandardOutput();
    std::fputs(pids.constData(), stdout);
    std::fflush(stdout);
    if (how == QLatin1String("abort"))
        std::abort();
    if (how == QLatin1String("kill"))
        std::raise(SIGKILL);
    ProcessGroups::stop(&shell, 3000);
    return 0;
}
