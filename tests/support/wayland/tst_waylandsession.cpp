// The session runs what a test names as its own unprivileged user: a program of the test's,
// wherever it sits, runs from a copy that user can read.
#include "waylandsession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestWaylandSession : public QObject
{
    Q_OBJECT
private slots:
    // A clone in a folder of mktemp -d's: only its owner may enter, as QTemporaryDir makes it.
    void programInAPrivateFolderRuns()
    {
        QTemporaryDir privateFolder;
        QVERIFY(privateFolder.isValid());
        QVERIFY(QFile::setPermissions(
            privateFolder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString program = QDir(privateFolder.path()).filePath(QStringLiteral("true"));
        QVERIFY(QFile::copy(QStringLiteral("/usr/bin/true"), program));

        WaylandSession session;
        QVERIFY2(session.isReady(), qPrintable(session.errorString()));
        QProcess *process = session.start(program);
        QVERIFY(process);
        QVERIFY(process->waitForFinished(10000));
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_waylandsession.moc"
