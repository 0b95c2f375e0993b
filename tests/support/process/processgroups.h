#pragma once
#include <QtGlobal>
#include <functional>

class QProcess;

// Keeps the programs a test starts from outliving the test. A process prepared with adopt()
// runs in a process group of its own, and that group is killed however the test ends: by
// stop(), or when the test process goes away in any other way (an abort, a crash, ctest's
// time limit). For that last case a small watchdog process, forked on first use, keeps the
// list of groups and kills them all the moment its pipe from the test closes. So nothing a
// test started is left to hold the test runner's output open.
class ProcessGroups
{
public:
    // Call before process->start(). In the child, before the program runs: a new session
    // and process group led by the child, registered with the watchdog, then `inChild`
    // (which may only make async-signal-safe calls, e.g. to drop to another user).
    static void adopt(QProcess *process, std::function<void()> inChild = {});
    // Registers a process the test did not start itself (a program that one of its
    // programs started) so that it, and the group it leads if it leads one, is killed too.
    static void watch(qint64 pid);
    // Asks the process's whole group to end (SIGTERM), kills what is left after timeoutMs
    // (SIGKILL), waits for the process and takes the group off the watchdog's list.
    static void stop(QProcess *process, int timeoutMs = 3000);
    // SIGKILL to the group led by `pid` and to `pid` itself; off the watchdog's list.
    static void kill(qint64 pid);
};
