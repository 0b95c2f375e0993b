// LeakSanitizer under sway: the Wayland objects Qt's platform plugin keeps to the end of the
// process are not reported, and one a program forgets itself is. The suppressions name Qt's
// functions, not the Wayland library everyone's objects come from.
#include "waylandsession.h"

#include <QProcess>
#include <QTest>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLIMZY_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLIMZY_LEAK_CHECKED 1
#endif

class TestWaylandLeaks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
#if !defined(PLIMZY_LEAK_CHECKED)
        QSKIP("LeakSanitizer runs in the sanitizer build only (preset asan-ubsan)");
#endif
        if (!qEnvironmentVariable("LSAN_OPTIONS").contains(QLatin1String("suppressions=")))
            QSKIP("LSAN_OPTIONS names no suppression file (the asan-ubsan test preset sets it)");
    }

    void onlyOurOwnObjectsAreReported_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("reported");
        QTest::newRow("plain Qt window") << QStringList() << false;
        QTest::newRow("one object of its own forgotten") << QStringList { QStringLiteral("--leak") } << true;
    }

    void onlyOurOwnObjectsAreReported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, reported);
        WaylandSession session;
        QVERIFY2(session.isReady(), qPrintable(session.errorString()));
        QProcess *probe = session.start(
            QCoreApplication::applicationDirPath() + QStringLiteral("/wayland_leak_probe"), arguments);
        QVERIFY(probe);
        QVERIFY(probe->waitForFinished(60000));
        const QByteArray errors = probe->readAllStandardError();
        QCOMPARE(probe->exitStatus(), QProcess::NormalExit);
        QCOMPARE(errors.contains("LeakSanitizer: detected memory leaks"), reported);
        if (reported) {
            // The report points at the line that made the object.
            QVERIFY2(errors.contains("wayland_leak_probe.cpp"), errors.constData());
            QVERIFY(probe->exitCode() != 0);
        } else {
            QVERIFY2(probe->exitCode() == 0, errors.constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestWaylandLeaks)
#include "tst_wayland_leaks.moc"
