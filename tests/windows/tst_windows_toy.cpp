#include "playpixels.h"
#include "processgroups.h"
#include "programrun.h"
#include "pulseserver.h"
#include "soundrecorder.h"
#include "testhttpserver.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace std::chrono_literals;

namespace {

// The Windows folder as a parent gets it (scripts/build-windows.sh), and the probe beside the
// test.
QString windowsFolder()
{
    return QStringLiteral(PLIMZY_WINDOWS_DIR);
}

QString probe()
{
    return QStringLiteral(PLIMZY_WINPROBE);
}

int letterPixels(const QImage &shot)
{
    return letterPixels(shot, playArea(shot));
}

// The registry key the toy keeps its values under, from its title.
QString settingsKey()
{
    const QByteArray md5 = QCryptographicHash::hash(playWindowTitle().toUtf8(), QCryptographicHash::Md5);
    return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\VS\\ServiceModules\\")
        + QString::fromLatin1(md5.toHex().toUpper()) + QStringLiteral("\\Settings");
}

} // namespace

// The Windows toy (plimzy.exe with its DLLs, cross-built with mingw-w64) under Wine, on a private
// X server with openbox, in a Wine prefix of its own, driven from outside like the Linux toy.
//
// What Wine cannot show, and so stays untested here: keys the X window manager takes before any
// X client sees them (openbox's Alt+Tab and Alt+Esc; on Windows the low-level hook sees those
// before the shell does), Ctrl+Alt+Del, real audio devices, and Windows' own certificate store
// (Wine's is built from the host's CA list).
class TestWindowsToy : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11Session> x;
    QTemporaryDir prefix;

    QProcessEnvironment wineEnvironment() const
    {
        QProcessEnvironment env;
        env.insert("WINEPREFIX", prefix.path());
        env.insert("WINEDEBUG", "-all");
        // No Mono or Gecko installer dialogs, no menu entries in the tester's desktop.
        env.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");
        // The Linux tests' dead proxy does not apply: the tests that post set their own.
        env.insert("http_proxy", "");
        env.insert("https_proxy", "");
        return env;
    }

    QProcess *startToy(const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment env = wineEnvironment();
        env.insert(extra);
        QProcess *toy
            = x->start(QStringLiteral("wine"), { QDir(windowsFolder()).filePath("plimzy.exe") }, env);
        if (toy)
            toy->setWorkingDirectory(windowsFolder());
        return toy;
    }

    // Runs a Windows program of the prefix (reg, the probe) to its end.
    ProgramRun runWine(const QStringList &arguments, int timeoutMs = 30000) const
    {
        QProcess process;
        QProcessEnvironment env = x->environment();
        env.insert(wineEnvironment());
        process.setProcessEnvironment(env);
        ProcessGroups::adopt(&process);
        return runToEnd(process, QStringLiteral("wine"), arguments, timeoutMs);
    }

    QString registryValue(const QString &name) const
    {
        const ProgramRun run = runWine({ "reg", "query", settingsKey(), "/v", name });
        // "    HowMany    REG_SZ    2"
        const QRegularExpression line("^\\s*" + QRegularExpression::escape(name) + "\\s+REG_SZ\\s+(.*?)\\s*$",
            QRegularExpression::MultilineOption);
        return line.match(QString::fromUtf8(run.out)).captured(1);
    }

    bool leaveWithAltF4(QProcess *toy)
    {
        if (!x->key(QStringLiteral("alt+F4")) || !toy->waitForFinished(10000))
            return false;
        return toy->exitStatus() == QProcess::NormalExit && toy->exitCode() == 0;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(
            QFileInfo::exists(QDir(windowsFolder()).filePath("plimzy.exe")), qPrintable(windowsFolder()));
        QVERIFY(prefix.isValid());
        x = std::make_unique<X11Session>();
        QVERIFY2(x->isReady(), qPrintable(x->errorString()));
        // One wine server for the whole test, so the Windows programs each test starts share
        // it and the prefix is made once (it takes a while the first time).
        QVERIFY(
            x->start(QStringLiteral("wineserver"), { "--foreground", "--persistent" }, wineEnvironment()));
        QElapsedTimer clock;
        clock.start();
        const ProgramRun boot = runWine({ "wineboot", "--init" }, 120000);
        QVERIFY2(boot.finished, boot.all().constData());
        qInfo("Wine prefix made in %lld ms", clock.elapsed());
    }

    void cleanupTestCase()
    {
        if (x) {
            QProcess kill;
            kill.setProcessEnvironment(wineEnvironment());
            ProcessGroups::adopt(&kill);
            runToEnd(kill, QStringLiteral("wineserver"), { "--kill" }, 10000);
        }
        x.reset();
    }

    void coversTheScreenWithItsTitlePaintsLettersStampsAndLeavesOnAltF4()
    {
        QElapsedTimer clock;
        clock.start();
        QProcess *toy = startToy();
        QVERIFY(toy);
        // The title comes from the executable's version resource, read through the system's
        // version functions.
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        qInfo("play window focused after %lld ms", clock.elapsed());

        const QString geometry = x->xdotool({ "getwindowfocus", "getwindowgeometry" });
        QVERIFY2(geometry.contains(QStringLiteral("Position: 0,0")), qPrintable(geometry));
        QVERIFY2(geometry.contains(QStringLiteral("Geometry: 1280x800")), qPrintable(geometry));

        QImage before;
        QTRY_VERIFY_WITH_TIMEOUT(!(before = x->screenshot()).isNull()
                && qGreen(before.pixel(640, 400)) > qRed(before.pixel(640, 400)) + 20,
            10000);
        QCOMPARE(letterPixels(before), 0);

        QVERIFY(x->type(QStringLiteral("WMBO")));
        QTRY_VERIFY_WITH_TIMEOUT(letterPixels(x->screenshot()) > 2000, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(letterPixels(x->screenshot()), 0, 3000);

        const QPoint pointer(640, 400);
        QVERIFY(x->click(pointer.x(), pointer.y()));
        const QRect around(pointer - QPoint(200, 200), QSize(400, 400));
        QTRY_VERIFY_WITH_TIMEOUT(starPixels(x->screenshot(), around) > 500, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(starPixels(x->screenshot(), around), 0, 6000);

        QVERIFY(leaveWithAltF4(toy));
    }

    void aSecondProgramFindsTheToyThroughItsMutex()
    {
        const QStringList ask { probe(), "mutex", "BRISKEL_Plimzy" };
        QCOMPARE(runWine(ask).exitCode, 1);
        QProcess *toy = startToy();
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        QCOMPARE(runWine(ask).exitCode, 0);
        QVERIFY(leaveWithAltF4(toy));
        // The name goes with the process.
        QCOMPARE(runWine(ask).exitCode, 1);
    }

    // The update check posts to the maker's server (here the test's, as the proxy the standard
    // variable names) and keeps its values in the registry, read back and counted up next run.
    void checkPostsAndKeepsItsValuesInTheRegistry()
    {
        TestHttpServer server;
        server.setReply(200,
            "<version>9.7</version>\r\n<url>https://downloads.example/plimzy</url>\r\n\r\n<result>0</"
            "result>\r\n");
        QProcessEnvironment env;
        env.insert("http_proxy", "http://" + server.address(QString()));

        for (int run = 1; run <= 2; ++run) {
            server.clearRequests();
            QProcess *toy = startToy(env);
            QVERIFY(toy);
            QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
            // The HTTPS attempt goes through the proxy as a tunnel and fails the certificate
            // check (the test server is no TLS server of the maker's), then the plain post.
            QList<TestHttpServer::Request> posts;
            QTRY_VERIFY_WITH_TIMEOUT(!(posts =
                                             [&] {
                                                 QList<TestHttpServer::Request> found;
                                                 for (const TestHttpServer::Request &r : server.requests())
                                                     if (r.method == "POST")
                                                         found << r;
                                                 return found;
                                             }())
                                          .isEmpty(),
                20000);
            QCOMPARE(posts.size(), 1);
            QCOMPARE(posts[0].path, "http://" PLIMZY_MAKER_HOST "/php/check2.php");
            QCOMPARE(posts[0].fields.value(0), qMakePair(QString("cmd"), QString("check")));
            QCOMPARE(posts[0].fields.value(1), qMakePair(QString("appname"), playWindowTitle()));
            QTRY_COMPARE_WITH_TIMEOUT(registryValue("HowMany"), QString::number(run), 10000);
            QCOMPARE(registryValue("InstalledVersion"), QStringLiteral(PLIMZY_TEST_VERSION));
            QTRY_COMPARE_WITH_TIMEOUT(registryValue("CurrentVersion"), QStringLiteral("9.7"), 10000);
            QVERIFY(QRegularExpression("^[0-9A-F]{20,}$").match(registryValue("CurrentURL")).hasMatch());
            QVERIFY(leaveWithAltF4(toy));
        }
    }

    // Each key and each click is heard: the MP3 decoded by the system's codec and the WAV by
    // the toy, played through waveOut, which Wine hands to a private PulseAudio server here.
    void lettersAndClicksAreHeard()
    {
        PulseServer pulse;
        QVERIFY2(pulse.isReady(), qPrintable(pulse.errorString()));
        SoundRecorder monitor(pulse, PulseServer::monitorName());
        QProcess *toy = startToy(pulse.clientEnvironment());
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));

        const auto quiet = SoundRecorder::Clock::now();
        monitor.listen(1000ms);
        QVERIFY2(monitor.isRecording(), qPrintable(monitor.errorString()));
        QVERIFY(monitor.bursts(quiet).isEmpty());

        const auto pressed = SoundRecorder::Clock::now();
        QVERIFY(x->type(QStringLiteral("b")));
        monitor.listen(3000ms);
        const QList<SoundRecorder::Burst> letter = monitor.bursts(pressed);
        QVERIFY(!letter.isEmpty());
        QVERIFY2(letter.first().peak > 2000, qPrintable(QString::number(letter.first().peak)));

        const auto clicked = SoundRecorder::Clock::now();
        QVERIFY(x->click(640, 400));
        monitor.listen(3000ms);
        QVERIFY(!monitor.bursts(clicked).isEmpty());

        QVERIFY(leaveWithAltF4(toy));
    }

    // The installer puts the toy where the parent says, silently when asked, and the installed
    // toy plays; its uninstaller takes it away again.
    void installerInstallsAToyThatRunsAndUninstalls()
    {
        const QString installer = QStringLiteral(PLIMZY_WINDOWS_INSTALLER);
        if (installer.isEmpty())
            QSKIP("no installer was made (scripts/build-windows.sh --installer)");
        const QString installed = prefix.path() + "/drive_c/Plimzy";
        const ProgramRun install = runWine({ installer, "/S", "/D=C:\\Plimzy" }, 120000);
        QVERIFY2(install.succeeded(), install.all().constData());
        for (const char *file : { "plimzy.exe", "sound1.mp3", "click.wav", "license.txt", "Qt6Widgets.dll",
                 "platforms/qwindows.dll", "imageformats/qgif.dll", "libstdc++-6.dll" })
            QVERIFY2(QFileInfo::exists(installed + "/" + file), file);

        QProcess *toy = x->start(QStringLiteral("wine"), { "C:\\Plimzy\\plimzy.exe" }, wineEnvironment());
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        QVERIFY(leaveWithAltF4(toy));

        // The uninstaller copies itself away and goes on from there; "_?=" keeps it in place so
        // it ends only when it is done.
        const ProgramRun uninstall = runWine({ "C:\\Plimzy\\Uninstall.exe", "/S", "_?=C:\\Plimzy" }, 120000);
        QVERIFY2(uninstall.succeeded(), uninstall.all().constData());
        QVERIFY(!QFileInfo::exists(installed + "/plimzy.exe"));
    }

    // The hook is desktop-wide: with the toy running, another program that has the focus never
    // gets the Windows keys, Ctrl+Esc, Alt+Tab or Alt+Esc, but gets Tab, Esc and letters.
    // Last of all: it stops the window manager, whose own grab of Alt+Tab and Alt+Esc would keep
    // those from every X client, Wine included (on Windows the hook comes before the shell).
    void hookSwallowsTheSystemKeysForTheWholeDesktop()
    {
        QProcess *toy = startToy();
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        const quint64 play = x->waitForWindow(playWindowTitle());

        QProcess *keys = startKeyProbe();
        QVERIFY(keys);
        QVERIFY(x->key({ "Super_L", "Super_R", "ctrl+Escape", "Tab", "Escape", "b" }));
        QByteArray got = keysUntilB(keys);
        QVERIFY2(got.contains("down 0x09"), got.constData()); // Tab
        QVERIFY2(got.contains("down 0x1B"), got.constData()); // Esc alone
        QVERIFY2(!got.contains("down 0x5B"), got.constData()); // left Windows key
        QVERIFY2(!got.contains("down 0x5C"), got.constData()); // right Windows key
        QCOMPARE(got.count("down 0x1B"), 1); // not the one with Control

        const qint64 windowManager = x->windowManagerPid();
        QVERIFY(windowManager > 0);
        ::kill(pid_t(windowManager), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(!processRuns(windowManager), 5000);
        QVERIFY(focus(x->waitForWindow("winprobe keys")));
        QVERIFY(x->key({ "alt+Tab", "alt+Escape", "b" }));
        got = keysUntilB(keys);
        QVERIFY2(got.contains("down 0x12"), got.constData()); // Alt itself
        QVERIFY2(!got.contains("down 0x09"), got.constData());
        QVERIFY2(!got.contains("down 0x1B"), got.constData());
        x->stop(keys);

        // Alt+F4 still ends the toy, here with no window manager to ask it.
        QVERIFY(focus(play));
        QVERIFY(leaveWithAltF4(toy));

        // Without the toy the same program gets them all: the keys do reach Wine's programs.
        keys = startKeyProbe();
        QVERIFY(keys);
        QVERIFY(focus(x->waitForWindow("winprobe keys")));
        QVERIFY(x->key({ "Super_L", "ctrl+Escape", "alt+Tab", "b" }));
        got = keysUntilB(keys);
        QVERIFY2(got.contains("down 0x5B"), got.constData());
        QVERIFY2(got.contains("down 0x1B"), got.constData());
        QVERIFY2(got.contains("down 0x09"), got.constData());
        x->stop(keys);
    }

private:
    // The probe's window, logging the keys it gets, with the focus.
    QProcess *startKeyProbe()
    {
        QProcess *keys
            = x->start(QStringLiteral("wine"), { probe(), "keys", "winprobe keys" }, wineEnvironment());
        if (!keys || !focus(x->waitForWindow("winprobe keys", 30000)))
            return nullptr;
        if (!QTest::qWaitFor([keys] { return keys->readAllStandardOutput().contains("ready"); }, 5000))
            return nullptr;
        return keys;
    }

    // Gives the window the focus, through the window manager while there is one.
    bool focus(quint64 window) const
    {
        if (!window)
            return false;
        if (processRuns(x->windowManagerPid()))
            return x->activate(window);
        x->xdotool({ "windowfocus", "--sync", QString::number(window) });
        return x->focusedWindow() == window;
    }

    static bool processRuns(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        return pid > 0 && stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    }

    // What the probe printed up to the "b" that ends each batch of keys.
    static QByteArray keysUntilB(QProcess *keys)
    {
        QByteArray got;
        (void)QTest::qWaitFor([&] { return (got += keys->readAllStandardOutput()).contains("down 0x42"); }, 5000);
        return got;
    }
};

QTEST_GUILESS_MAIN(TestWindowsToy)
#include "tst_windows_toy.moc"
