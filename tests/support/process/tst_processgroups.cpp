// Programs a test starts do not outlive it, however it ends, and hold nothing of its open.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>

namespace {

// A process that has ended but waits for its parent to collect it counts as gone.
bool alive(int pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && line.size() > end + 2 && line.at(end + 2) != 'Z';
}

} // namespace

class TestProcessGroups : public QObject
{
    Q_OBJECT
private slots:
    void groupEndsWithTheTest_data();
    void groupEndsWithTheTest();
};

void TestProcessGroups::groupEndsWithTheTest_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stopped") << "stop";
    QTest::newRow("aborted") << "abort";
    QTest::newRow("killed") << "kill";
}

void TestProcessGroups::groupEndsWithTheTest()
{
    QFETCH(QString, how);
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/processgroups_probe"), { how });
    QVERIFY(probe.waitForStarted(5000));
    QVERIFY(probe.waitForFinished(10000));
    const QList<QByteArray> pids = probe.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(pids.size(), 2);
    for (const QByteArray &pid : pids) {
        QVERIFY(pid.toInt() > 0);
        QElapsedTimer clock;
        clock.start();
        while (alive(pid.toInt()) && clock.elapsed() < 5000)
            QThread::msleep(20);
        QVERIFY2(!alive(pid.toInt()), pid.constData());
    }
}

QTEST_GUILESS_MAIN(TestProcessGroups)
#include "tst_processgroups.moc"
