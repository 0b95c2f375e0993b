// The toy started from a console with no desktop at all: one clear line and a failing exit
// status, never Qt's abort and its core dump. --help and --version still answer there.
#include "processgroups.h"
#include "programrun.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestNoDesktop : public QObject
{
    Q_OBJECT

    QString toy() const { return qEnvironmentVariable("PLIMZY_BIN_DIR") + QStringLiteral("/plimzy"); }

    // `variables`, plus the sanitizers' options of a sanitizer build, which are no desktop.
    static QStringList bare(QStringList variables)
    {
        for (const char *name : { "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS" })
            if (qEnvironmentVariableIsSet(name))
                variables << QString::fromLatin1(name) + QLatin1Char('=') + qEnvironmentVariable(name);
        return variables;
    }

private slots:
    void refusesWithOneLine_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("empty environment") << QStringList() << QStringList();
        QTest::newRow("empty display variables")
            << QStringList { QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                   QStringLiteral("QT_QPA_PLATFORM=") }
            << QStringList();
        QTest::newRow("platform without a name") << QStringList() << QStringList { QStringLiteral("-platform") };
        QTest::newRow("other arguments") << QStringList { QStringLiteral("LANG=C.UTF-8") }
                                         << QStringList { QStringLiteral("-style"), QStringLiteral("fusion") };
    }

    void refusesWithOneLine()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        // Runs in a folder of its own, where a core dump would land.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QProcess process;
        ProcessGroups::adopt(&process);
        process.setWorkingDirectory(folder.path());
        process.setEnvironment(bare(environment));
        const ProgramRun run = runToEnd(process, toy(), arguments, 5000);

        QVERIFY(run.finished);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err.count('\n'), 1);
        QVERIFY2(run.err.endsWith('\n') && run.err.contains("needs a desktop session"), run.err.constData());
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
    }

    // With a platform chosen, the toy does not refuse: it starts on it (here the offscreen one)
    // and runs until it is told to stop.
    void startsOnAChosenPlatform_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("QT_QPA_PLATFORM") << QStringList { QStringLiteral("QT_QPA_PLATFORM=offscreen") }
                                         << QStringList();
        QTest::newRow("-platform") << QStringList() << QStringList { QStringLiteral("-platform"), QStringLiteral("offscreen") };
        QTest::newRow("--platform") << QStringList() << QStringList { QStringLiteral("--platform"), QStringLiteral("offscreen") };
    }

    void startsOnAChosenPlatform()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        // A private home, and sound sent nowhere, so the run touches nothing of the developer's.
        environment << QStringLiteral("HOME=") + home.path() << QStringLiteral("XDG_CONFIG_HOME=") + home.path()
                    << QStringLiteral("PULSE_SERVER=") + qEnvironmentVariable("PULSE_SERVER");
        QProcess process;
        process.setEnvironment(bare(environment));
        process.start(toy(), arguments);
        QVERIFY(process.waitForStarted());
        QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
        process.terminate();
        QVERIFY(process.waitForFinished(5000));
        QVERIFY2(!process.readAllStandardError().contains("desktop session"), "refused a chosen platform");
    }

    void helpAndVersionAnswer_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("--help") << QStringLiteral("--help") << QByteArray("Alt+F4");
        QTest::newRow("--version") << QStringLiteral("--version") << QByteArray("Plimzy ");
    }

    void helpAndVersionAnswer()
    {
        QFETCH(QString, option);
        QFETCH(QByteArray, expected);
        QProcess process;
        ProcessGroups::adopt(&process);
        process.setEnvironment(bare({}));
        const ProgramRun run = runToEnd(process, toy(), { option }, 5000);
        QVERIFY(run.succeeded());
        QVERIFY(run.out.contains(expected));
    }
};

QTEST_GUILESS_MAIN(TestNoDesktop)
#include "tst_nodesktop.moc"
