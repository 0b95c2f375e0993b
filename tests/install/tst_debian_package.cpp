/*
 * Takes the package through its whole life, from cpack to purge, by running the system's own tools
 * and reading their output. initTestCase() leaves the path of the built package in deb, which the
 * later tests inspect and finally install. weInstalled carries the state between installing and
 * purging, so that purge() touches the system only after this test's own install. The run of the
 * installed toy happens in a private X session with its own sound server, while inotify watches
 * tell which installed files it opens.
 */
#include "fileopenwatch.h"
#include "processgroups.h"
#include "programrun.h"
#include "pulseserver.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

const QString PlayWindow = playWindowTitle();
const QString Executable = QStringLiteral("/usr/games/plimzy");

// Runs a tool without a display to reach, without questions from debconf, and with untranslated
// output, which the checks below search for fixed English words. Each entry of `environment` is
// split at its first '=', so "A=b=c" sets A to "b=c"; these come last and override the settings
// made here.
ProgramRun run(const QString &program, const QStringList &arguments, int timeoutMs = 60000,
    const QString &workingDirectory = QString(), const QStringList &environment = {})
{
    QProcess process;
    ProcessGroups::adopt(&process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString &pair : environment)
        env.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    ProgramRun result = runToEnd(process, program, arguments, timeoutMs);
    if (!result.finished)
        result.err += "\n(did not start, or killed at the time limit)";
    return result;
}

// The exit code alone is not enough: dpkg still knows a removed package whose configuration files
// remain, and reports it as "deinstall ok config-files".
bool packageInstalled()
{
    const ProgramRun status = run(QStringLiteral("dpkg-query"), { "-W", "-f=${Status}", "plimzy" });
    return status.exitCode == 0 && status.out.contains("install ok installed");
}

// Waits up to 300 seconds for another process to release the dpkg lock. Leaving out recommended
// packages matters to installRunPurge(), which refuses any new package besides the toy.
const QStringList AptOptions { "-y", "-q", "--no-install-recommends", "-o", "DPkg::Lock::Timeout=300" };

} // namespace

// The Debian package built with CPack, checked with lintian, installed on this machine with
// apt-get, run from where it installed, and purged again. Installing needs root, which CI
// has on its throw-away machine; elsewhere the test skips. It installs only when the machine
// already has everything the package depends on, so purging it leaves the machine as it was.
class TestDebianPackage : public QObject
{
    Q_OBJECT

    QTemporaryDir out;
    QString deb;
    // Stays false when the package was there before the test, which keeps purge() away from a copy
    // that is not the test's.
    bool weInstalled = false;

    // Called at the end of installRunPurge() and again from cleanupTestCase(): a failed check
    // returns from the test function at once, and the package must still go. After a successful
    // purge the second call returns at the guard.
    void purge()
    {
        if (!weInstalled)
            return;
        const ProgramRun purged = run(QStringLiteral("apt-get"),
            QStringList { "purge" } + AptOptions + QStringList { "plimzy" }, 300000);
        if (purged.exitCode != 0)
            qWarning("purging plimzy failed: %s", purged.all().constData());
        // Asked of dpkg rather than inferred from the exit code, so a package that is still there
        // keeps the flag set and a later call tries again.
        weInstalled = packageInstalled();
    }

private slots:
    // The cheap conditions come first, since the build after them may take up to 900000 ms, or 15
    // minutes.
    void initTestCase()
    {
        if (::geteuid() != 0)
            QSKIP("installs the package system-wide with apt-get: run as root (CI does)");
        for (const char *tool : { "apt-get", "dpkg-query", "lintian", "cpack" })
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is missing: run scripts/setup.sh").arg(tool)));
        if (packageInstalled())
            QSKIP("plimzy is already installed on this machine: the test will not replace or purge it");

        QVERIFY(out.isValid());
        // cpack reads its CPackConfig.cmake from the working directory, hence the build folder; -B
        // sends the result to the temporary folder.
        const ProgramRun cpack = run(QStringLiteral("cpack"), { "-G", "DEB", "-B", out.path() }, 900000,
            QStringLiteral(PLIMZY_BUILD_DIR));
        QVERIFY2(cpack.exitCode == 0, cpack.all().constData());
        const QStringList debs = QDir(out.path()).entryList({ QStringLiteral("plimzy_*.deb") }, QDir::Files);
        // A mismatch returns here, so debs[0] below always exists.
        QCOMPARE(debs.size(), 1);
        deb = out.filePath(debs[0]);
    }

    void cleanupTestCase() { purge(); }

    void lintianFindsNoError()
    {
        const ProgramRun lintian = run(QStringLiteral("lintian"), { "--fail-on", "error", deb }, 300000);
        QVERIFY2(lintian.exitCode == 0, lintian.all().constData());
        // Looks for error lines in the output as well as at the exit code. The multiline option
        // lets ^ match at the start of every line, not just of the whole text.
        QVERIFY2(!QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption)
                      .match(QString::fromUtf8(lintian.out))
                      .hasMatch(),
            lintian.out.constData());
    }

    void controlFields()
    {
        // Asked for several fields, dpkg-deb prints each as "Name: value"; for a single one it
        // would print the bare value, and the comparisons below would not match.
        const ProgramRun fields
            = run(QStringLiteral("dpkg-deb"), { "--field", deb, "Package", "Section", "Version", "Depends" });
        QCOMPARE(fields.exitCode, 0);
        const QString text = QString::fromUtf8(fields.out);
        QVERIFY2(text.contains(QLatin1String("Package: plimzy\n")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("Section: games\n")), qPrintable(text));
        // The newline ends the match, so a version with anything appended, such as a Debian
        // revision, is refused.
        QVERIFY2(text.contains(QLatin1String("Version: " PLIMZY_VERSION "\n")), qPrintable(text));
        // From the linked libraries, and what Qt loads at run time.
        for (const char *dependency : { "libqt6widgets6", "libpulse0", "libcurl4", "libsndfile1",
                 "qt6-wayland", "fonts-dejavu-core", "libespeak-ng1", "espeak-ng-data" })
            QVERIFY2(text.contains(QString::fromLatin1(dependency)), dependency);
    }

    void contents_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path :
            { "usr/games/plimzy", "usr/share/plimzy/sound1.mp3", "usr/share/plimzy/click.wav",
                "usr/share/plimzy/license.txt", "usr/share/applications/com.briskel.plimzy.desktop",
                "usr/share/metainfo/com.briskel.plimzy.metainfo.xml",
                "usr/share/icons/hicolor/256x256/apps/plimzy.png",
                "usr/share/icons/hicolor/scalable/apps/plimzy.svg", "usr/share/man/man6/plimzy.6.gz",
                "usr/share/man/ja/man6/plimzy.6.gz", "usr/share/doc/plimzy/copyright",
                "usr/share/doc/plimzy/changelog.gz", "usr/share/xsessions/plimzy.desktop",
                "usr/share/wayland-sessions/plimzy.desktop", "usr/share/plimzy/session.sway",
                "usr/share/gnome-shell/extensions/plimzy@briskel.com/extension.js",
                "usr/share/gnome-shell/extensions/plimzy@briskel.com/metadata.json" })
            QTest::newRow(path) << QString::fromLatin1(path);
        // The library folder depends on the build, so this row has a fixed name while its path
        // comes from the macro.
        QTest::newRow("network helper") << QStringLiteral("usr/" PLIMZY_INSTALL_LIBDIR "/plimzy/plimzy-post");
    }

    void contents()
    {
        QFETCH(QString, path);
        // Static, so the package is listed once, for the first row, and the other rows reuse the
        // text.
        static const QByteArray listing = run(QStringLiteral("dpkg-deb"), { "--contents", deb }).out;
        // The listing gives paths as "./usr/...", at the end of the line. With the space before
        // and the newline after, "usr/games/plimzy" matches only that whole path and not a longer
        // one that begins with it.
        QVERIFY2(listing.contains(" ./" + path.toUtf8() + '\n'), listing.constData());
    }

    void installRunPurge()
    {
        // Only the package itself may be new: what it depends on must be here already, or
        // purging it would leave those behind.
        const ProgramRun simulated = run(QStringLiteral("apt-get"),
            QStringList { "install", "--simulate" } + AptOptions + QStringList { deb }, 300000);
        QVERIFY2(simulated.exitCode == 0, simulated.all().constData());
        QStringList newPackages;
        // The simulation prints a line such as "Inst plimzy (...)" for each package it would
        // install; cut at spaces, field 1 is the name.
        const auto lines = QString::fromUtf8(simulated.out).split(QLatin1Char('\n'));
        for (const QString &line : lines)
            if (line.startsWith(QLatin1String("Inst ")))
                newPackages.append(line.section(QLatin1Char(' '), 1, 1));
        QVERIFY2(newPackages == QStringList { QStringLiteral("plimzy") },
            qPrintable(
                QStringLiteral("installing would also bring %1; scripts/setup.sh must install what the "
                               "package depends on")
                    .arg(newPackages.join(QLatin1String(", ")))));

        const ProgramRun install = run(
            QStringLiteral("apt-get"), QStringList { "install" } + AptOptions + QStringList { deb }, 600000);
        // Set before the result is checked: an install that reports failure but leaves the package
        // in place is then still purged.
        weInstalled = packageInstalled();
        QVERIFY2(install.exitCode == 0 && weInstalled, install.all().constData());

        // Found through PATH as a user would, and from its installed path.
        const ProgramRun version
            = run(QStringLiteral("sh"), { "-c", "PATH=/usr/games:$PATH plimzy --version" });
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("Plimzy " PLIMZY_VERSION "\n"));
        QVERIFY(QFileInfo::exists(QStringLiteral("/usr/share/applications/com.briskel.plimzy.desktop")));

        {
            // The block ends the X session, the sound server and the watch before the purge
            // starts, so nothing started here still uses the installed files.
            const QString helpers = QStringLiteral("/usr/" PLIMZY_INSTALL_LIBDIR "/plimzy");
            // Made before the toy starts, because inotify tells nothing about earlier opens.
            FileOpenWatch watch({ QStringLiteral("/usr/share/plimzy"), helpers });
            QVERIFY2(watch.isValid(), qPrintable(watch.errorString()));
            // The toy reads its sounds once it has somewhere to play them.
            PulseServer pulse;
            QVERIFY2(pulse.isReady(), qPrintable(pulse.errorString()));
            pulse.useForThisProcess();
            X11Session x;
            QVERIFY2(x.isReady(), qPrintable(x.errorString()));
            QProcess *toy = x.start(Executable);
            QVERIFY(toy);
            QVERIFY(x.waitForFocus(PlayWindow, 20000));
            QVERIFY(x.type(QStringLiteral("deb")));
            // The prefix covers any file whose name begins with "sound", such as sound1.mp3, so
            // the check does not depend on which one the toy reads first.
            QVERIFY2(watch.waitForOpen(QStringLiteral("/usr/share/plimzy"), QStringLiteral("sound"), 15000),
                qPrintable(watch.opened().join('\n')));
            // The update check, at the first tick of its timer, runs the helper that posts.
            QVERIFY2(watch.waitForOpen(helpers, QStringLiteral("plimzy-post"), 15000),
                qPrintable(watch.opened().join('\n')));
            // Opening the files is not enough: the toy must also have survived playing and the
            // update check.
            QCOMPARE(toy->state(), QProcess::Running);
            x.stop(toy);
        }

        purge();
        QVERIFY(!weInstalled);
        // dpkg removes a folder only once it is empty, so a file left in /usr/share/plimzy would
        // keep that folder and show up here.
        for (const char *path : { "/usr/games/plimzy", "/usr/share/plimzy", "/usr/share/doc/plimzy",
                 "/usr/share/applications/com.briskel.plimzy.desktop", "/usr/share/man/man6/plimzy.6.gz" })
            QVERIFY2(!QFileInfo::exists(QString::fromLatin1(path)), path);
    }
};

// The test itself needs no display; only the toy does, and it gets one from X11Session.
QTEST_GUILESS_MAIN(TestDebianPackage)
#include "tst_debian_package.moc"
