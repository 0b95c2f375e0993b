// The two package sets of scripts/setup.sh: what a parent gets from ./run.sh must be what
// building and playing need, never the tools only the tests use.
#include <QProcess>
#include <QtTest>

namespace {

QStringList packageSet(const QString &set)
{
    QProcess script;
    script.start(QStringLiteral(PLIMZY_SETUP_SCRIPT), { QStringLiteral("--list"), set });
    if (!script.waitForFinished(10000) || script.exitStatus() != QProcess::NormalExit
        || script.exitCode() != 0)
        return {};
    return QString::fromUtf8(script.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestSetup : public QObject
{
    Q_OBJECT

    QStringList run, tests;

private slots:
    void initTestCase()
    {
        run = packageSet(QStringLiteral("run"));
        tests = packageSet(QStringLiteral("tests"));
        QVERIFY(!run.isEmpty());
        QVERIFY(!tests.isEmpty());
    }

    void runSetHoldsNoTestTool_data()
    {
        QTest::addColumn<QString>("package");
        // Sanitizer and fuzz toolchain, display servers and their drivers, sound servers,
        // validators: the tests' business, not a parent's.
        for (const char *name : { "clang", "llvm", "libclang-rt-14-dev", "ccache", "xvfb", "xauth", "openbox",
                 "xdotool", "xterm", "imagemagick", "x11-utils", "x11-xserver-utils", "sway", "wtype", "grim",
                 "gnome-shell", "mutter", "kwin-wayland", "pulseaudio", "pulseaudio-utils", "pipewire",
                 "wireplumber", "lintian", "desktop-file-utils", "appstream", "man-db", "dpkg-dev" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void runSetHoldsNoTestTool()
    {
        QFETCH(QString, package);
        QVERIFY2(
            !run.contains(package), qPrintable(package + QStringLiteral(" would be installed by ./run.sh")));
    }

    // What building and playing need is in the run set, not hidden among the tests' packages.
    void runSetBuildsAndPlays_data()
    {
        QTest::addColumn<QString>("package");
        for (const char *name : { "build-essential", "cmake", "qt6-base-dev", "libpulse-dev",
                 "qt6-wayland", "libsndfile1-dev", "libcurl4-openssl-dev", "wayland-protocols",
                 "fonts-dejavu-core", "libespeak-ng-dev", "espeak-ng-data" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void runSetBuildsAndPlays()
    {
        QFETCH(QString, package);
        QVERIFY(run.contains(package));
        QVERIFY(!tests.contains(package));
    }

    void unknownSetIsRefused()
    {
        QProcess script;
        script.start(
            QStringLiteral(PLIMZY_SETUP_SCRIPT), { QStringLiteral("--list"), QStringLiteral("all") });
        QVERIFY(script.waitForFinished(10000));
        QVERIFY(script.exitCode() != 0);
        QVERIFY(script.readAllStandardOutput().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSetup)
#include "tst_setup.moc"
