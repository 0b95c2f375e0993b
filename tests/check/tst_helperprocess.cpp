// The helper runner under PostForm: what a helper program hands back, and that neither a
// helper that hangs nor an abort can hold the caller.
#include "helperprocess.h"
#include "postformabort.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <memory>

using Ending = HelperProcess::Ending;

// Runs real /bin/sh children through HelperProcess::run and checks the Result it returns: how the
// run ended, the exit code, and the two output streams. The table-driven tests pair a _data
// method, which fills rows, with the method of the same name, which runs once per row. The
// remaining tests cover argument passing, a program that cannot start, the deadline and the abort,
// with time bounds where a run could hang.
class TestHelperProcess : public QObject
{
    Q_OBJECT

private slots:
    void endings_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");

        QTest::newRow("input comes back") << "cat" << QByteArray("name=a+b\n\xc3\xa9") << int(Ending::Exited)
                                          << 0 << QByteArray("name=a+b\n\xc3\xa9") << QByteArray();
        // cat ends only at end of input, so "done" appears only if the child's input is closed
        // even when there is nothing to send.
        QTest::newRow("no input") << "cat; echo done" << QByteArray() << int(Ending::Exited) << 0
                                  << QByteArray("done\n") << QByteArray();
        // A non-zero exit code still counts as Exited; the caller has to look at the code as well.
        QTest::newRow("an error and its code")
            << "echo 'POST x failed: refused' >&2; exit 1" << QByteArray() << int(Ending::Exited) << 1
            << QByteArray() << QByteArray("POST x failed: refused\n");
        // $$ is the shell's own process id. For a crash the exit code carries the signal number,
        // 11 for SEGV, and output written before it is kept.
        QTest::newRow("killed by a signal is no success")
            << "printf half; kill -SEGV $$" << QByteArray() << int(Ending::Crashed) << 11
            << QByteArray("half") << QByteArray();
        // Larger than a pipe holds: nothing blocks, and what is kept stops one byte past the limit.
        QTest::newRow("output past the limit")
            << "head -c 200000 /dev/zero" << QByteArray() << int(Ending::Exited) << 0
            << QByteArray(100001, '\0') << QByteArray();
        QTest::newRow("input larger than a pipe") << "wc -c" << QByteArray(300000, 'x') << int(Ending::Exited)
                                                  << 0 << QByteArray("300000\n") << QByteArray();
    }

    void endings()
    {
        QFETCH(QString, script);
        QFETCH(QByteArray, input);
        QFETCH(int, ending);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, errors);
        // The output limit of 100000 is why the 200000-byte row expects 100001 bytes back; the
        // 300000-byte input is not cut by it.
        const HelperProcess::Result run = HelperProcess::run(
            QStringLiteral("/bin/sh"), { QStringLiteral("-c"), script }, input, 100000, 10000, nullptr);
        QCOMPARE(int(run.ending), ending);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.output, output);
        QCOMPARE(run.errors, errors);
    }

    void argumentsReachTheProgramAsTheyAre()
    {
        const QString odd = QStringLiteral("https://x/y?a=1&b=2; rm -rf ~ `id` $(id) \"' é");
        // After -c and the script, sh takes the next argument as $0 and the one after as $1, so
        // the odd text arrives as $1.
        const HelperProcess::Result run = HelperProcess::run(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"), QStringLiteral("printf %s \"$1\""), QStringLiteral("sh"), odd }, {}, 1000,
            10000, nullptr);
        QCOMPARE(int(run.ending), int(Ending::Exited));
        QCOMPARE(QString::fromLocal8Bit(run.output), odd);
    }

    void missingProgramDoesNotStart()
    {
        const HelperProcess::Result run
            = HelperProcess::run(QStringLiteral("/nonexistent/plimzy-post"), {}, {}, 1000, 10000, nullptr);
        QCOMPARE(int(run.ending), int(Ending::NotStarted));
        QVERIFY2(
            run.startError.contains(QLatin1String("/nonexistent/plimzy-post")), qPrintable(run.startError));
    }

    void hangingHelperIsKilledAtTheDeadline()
    {
        QElapsedTimer clock;
        clock.start();
        // exec replaces the shell with sleep, so the process that gets killed is the sleeping one,
        // not a parent that would leave it behind.
        const HelperProcess::Result run = HelperProcess::run(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"), QStringLiteral("exec sleep 60") }, {}, 1000, 300, nullptr);
        QCOMPARE(int(run.ending), int(Ending::TimedOut));
        QVERIFY2(
            clock.elapsed() >= 300 && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void abortKillsTheHelperAtOnce_data()
    {
        QTest::addColumn<int>("abortAfterMs");
        QTest::newRow("before the run") << -1;
        QTest::newRow("while it runs") << 300;
    }

    void abortKillsTheHelperAtOnce()
    {
        QFETCH(int, abortAfterMs);
        PostFormAbort abort;
        if (abortAfterMs < 0)
            abort.abort();
        // run() blocks this thread, so the abort has to come from another one. With -1 the abort
        // is already raised and this thread does nothing.
        std::unique_ptr<QThread> aborter(QThread::create([&abort, abortAfterMs] {
            if (abortAfterMs >= 0) {
                QThread::msleep(abortAfterMs);
                abort.abort();
            }
        }));
        aborter->start();
        QElapsedTimer clock;
        clock.start();
        const HelperProcess::Result run = HelperProcess::run(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"), QStringLiteral("exec sleep 60") }, {}, 1000, 60000, &abort);
        const qint64 took = clock.elapsed();
        // Joined before the checks, because a failing check returns at once and would destroy a
        // QThread that may still be running.
        aborter->wait();
        QCOMPARE(int(run.ending), int(Ending::Aborted));
        // The bound is 3000 ms for the early abort and 3300 ms for the one after 300 ms, both far
        // below the 60 s sleep.
        QVERIFY2(took < qMax(0, abortAfterMs) + 3000, qPrintable(QString::number(took)));
    }
};

QTEST_GUILESS_MAIN(TestHelperProcess)
#include "tst_helperprocess.moc"
