#include "playpixels.h"
#include "pulseserver.h"
#include "soundrecorder.h"
#include "testhttpserver.h"
#include "toyidentity.h"
#include "winedesktop.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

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
// What Wine cannot show, and so stays untested here: Ctrl+Alt+Del; keys a window manager grabs
// before any X client sees them (openbox's Alt+Tab and Alt+Esc: the hook's test for those runs
// without one, where on Windows the hook comes before the shell); real audio devices and moving
// sound to another default output; Windows' own certificate store (Wine builds its store from
// the host's CA list).
class TestWindowsToy : public QObject
{
    Q_OBJECT

    std::unique_ptr<WineDesktop> desktop;
    X11Session *x = nullptr;

    static QProcess *startToy(WineDesktop &on, const QProcessEnvironment &extra = {})
    {
        return on.start(QDir(windowsFolder()).filePath("plimzy.exe"), {}, extra);
    }

    QString registryValue(const QString &name) const
    {
        const ProgramRun run = desktop->run({ "reg", "query", settingsKey(), "/v", name });
        // "    HowMany    REG_SZ    2"
        const QRegularExpression line("^\\s*" + QRegularExpression::escape(name) + "\\s+REG_SZ\\s+(.*?)\\s*$",
            QRegularExpression::MultilineOption);
        return line.match(QString::fromUtf8(run.out)).captured(1);
    }

    // Alt+F4 ends the toy, and it says all went well.
    bool leaveWithAltF4(QProcess *toy)
    {
        if (!x->key(QStringLiteral("alt+F4"))) {
            qWarning("Alt+F4 could not be sent");
            return false;
        }
        if (!toy->waitForFinished(10000)) {
            qWarning("the toy is still there 10 s after Alt+F4; focus on \"%s\"",
                qPrintable(x->xdotool({ "getwindowfocus", "getwindowname" }).trimmed()));
            return false;
        }
        if (toy->exitStatus() != QProcess::NormalExit || toy->exitCode() != 0)
            qWarning("the toy ended with exit code %d", toy->exitCode());
        return toy->exitStatus() == QProcess::NormalExit && toy->exitCode() == 0;
    }

    // The probe's window, logging the keys it gets, with the focus.
    static QProcess *startKeyProbe(WineDesktop &on)
    {
        QProcess *keys = on.start(probe(), { "keys", "winprobe keys" });
        if (!keys || !focus(on.x(), on.x().waitForWindow("winprobe keys", 30000)))
            return nullptr;
        if (!QTest::qWaitFor([keys] { return keys->readAllStandardOutput().contains("ready"); }, 5000))
            return nullptr;
        return keys;
    }

    // Gives the window the focus: through the window manager where there is one, else directly.
    static bool focus(X11Session &on, quint64 window)
    {
        if (!window)
            return false;
        if (on.windowManagerPid() > 0)
            return on.activate(window);
        on.xdotool({ "windowfocus", "--sync", QString::number(window) });
        return on.focusedWindow() == window;
    }

    // What the probe printed up to the "b" that ends each batch of keys.
    static QByteArray keysUntilB(QProcess *keys)
    {
        QByteArray got;
        (void)QTest::qWaitFor(
            [&] { return (got += keys->readAllStandardOutput()).contains("down 0x42"); }, 5000);
        return got;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(
            QFileInfo::exists(QDir(windowsFolder()).filePath("plimzy.exe")), qPrintable(windowsFolder()));
        desktop = std::make_unique<WineDesktop>();
        QVERIFY2(desktop->isReady(), qPrintable(desktop->errorString()));
        x = &desktop->x();
    }

    void cleanupTestCase()
    {
        x = nullptr;
        desktop.reset();
    }

    void coversTheScreenWithItsTitlePaintsLettersStampsAndLeavesOnAltF4()
    {
        QElapsedTimer clock;
        clock.start();
        QProcess *toy = startToy(*desktop);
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
        const QStringList ask { probe(), "mutex", QStringLiteral(PLIMZY_TEST_MUTEX) };
        QCOMPARE(desktop->run(ask).exitCode, 1);
        QProcess *toy = startToy(*desktop);
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        QCOMPARE(desktop->run(ask).exitCode, 0);
        QVERIFY(leaveWithAltF4(toy));
        // The name goes with the process.
        QCOMPARE(desktop->run(ask).exitCode, 1);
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
        env.insert("https_proxy", "http://" + server.address(QString()));

        // Every start counts, the earlier tests' toys' too.
        const int before = registryValue("HowMany").toInt();
        for (int run = 1; run <= 2; ++run) {
            server.clearRequests();
            QProcess *toy = startToy(*desktop, env);
            QVERIFY(toy);
            QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
            // The HTTPS attempt goes through the proxy as a tunnel and fails the certificate
            // check (the test server is no TLS server of the maker's), then the plain post.
            const auto requestsOf = [&server](const QByteArray &method) {
                QList<TestHttpServer::Request> found;
                for (const TestHttpServer::Request &r : server.requests())
                    if (r.method == method)
                        found << r;
                return found;
            };
            const auto seen = [&server] {
                QByteArray lines;
                for (const TestHttpServer::Request &r : server.requests())
                    lines += r.method + ' ' + r.path + '\n';
                return lines;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(!requestsOf("POST").isEmpty(), seen().constData(), 30000);
            const QList<TestHttpServer::Request> posts = requestsOf("POST");
            QCOMPARE(posts.size(), 1);
            // Wine's WinHTTP names the default port in a proxy request; Windows' does not.
            QCOMPARE(QByteArray(posts[0].path).replace(":80/", "/"),
                "http://" PLIMZY_MAKER_HOST "/php/check2.php");
            QCOMPARE(posts[0].fields.value(0), qMakePair(QString("cmd"), QString("check")));
            QCOMPARE(posts[0].fields.value(1), qMakePair(QString("appname"), playWindowTitle()));
            QTRY_COMPARE_WITH_TIMEOUT(registryValue("HowMany"), QString::number(before + run), 10000);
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
        QProcess *toy = startToy(*desktop, pulse.clientEnvironment());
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

    // The hook is desktop-wide: with the toy running, another program that has the focus never
    // gets the Windows keys, Ctrl+Esc, Alt+Tab or Alt+Esc, but gets Tab, Esc and letters.
    void hookSwallowsTheSystemKeysForTheWholeDesktop()
    {
        QProcess *toy = startToy(*desktop);
        QVERIFY(toy);
        QVERIFY(x->waitForFocus(playWindowTitle(), 30000));
        QProcess *keys = startKeyProbe(*desktop);
        QVERIFY(keys);
        QVERIFY(x->key({ "Super_L", "Super_R", "ctrl+Escape", "Tab", "Escape", "b" }));
        QByteArray got = keysUntilB(keys);
        QVERIFY2(got.contains("down 0x09"), got.constData()); // Tab
        QVERIFY2(got.contains("down 0x1B"), got.constData()); // Esc alone
        QVERIFY2(!got.contains("down 0x5B"), got.constData()); // left Windows key
        QVERIFY2(!got.contains("down 0x5C"), got.constData()); // right Windows key
        QCOMPARE(got.count("down 0x1B"), 1); // not the one with Control
        x->stop(keys);
        QVERIFY(focus(*x, x->waitForWindow(playWindowTitle())));
        QVERIFY(leaveWithAltF4(toy));

        // Without the toy the same program gets them all: the keys do reach Wine's programs.
        keys = startKeyProbe(*desktop);
        QVERIFY(keys);
        QVERIFY(x->key({ "Super_L", "ctrl+Escape", "b" }));
        got = keysUntilB(keys);
        QVERIFY2(got.contains("down 0x5B"), got.constData());
        QVERIFY2(got.contains("down 0x1B"), got.constData());
        x->stop(keys);
    }

    // Alt+Tab and Alt+Esc, on a desktop without a window manager: openbox grabs both before any
    // X client could see them.
    void hookSwallowsTheTaskSwitchingKeys()
    {
        X11Session::Options bare;
        bare.windowManager = false;
        WineDesktop plain(bare);
        QVERIFY2(plain.isReady(), qPrintable(plain.errorString()));
        X11Session &on = plain.x();

        QProcess *toy = startToy(plain);
        QVERIFY(toy);
        QVERIFY(on.waitForWindow(playWindowTitle(), 30000));
        QProcess *keys = startKeyProbe(plain);
        QVERIFY(keys);
        QVERIFY(on.key({ "alt+Tab", "alt+Escape", "b" }));
        QByteArray got = keysUntilB(keys);
        QVERIFY2(got.contains("down 0x12"), got.constData()); // Alt itself
        QVERIFY2(!got.contains("down 0x09"), got.constData());
        QVERIFY2(!got.contains("down 0x1B"), got.constData());
        on.stop(keys);
        on.stop(toy);

        keys = startKeyProbe(plain);
        QVERIFY(keys);
        QVERIFY(on.key({ "alt+Tab", "alt+Escape", "b" }));
        got = keysUntilB(keys);
        QVERIFY2(got.contains("down 0x09"), got.constData());
        QVERIFY2(got.contains("down 0x1B"), got.constData());
        on.stop(keys);
    }
};

QTEST_GUILESS_MAIN(TestWindowsToy)
#include "tst_windows_toy.moc"
