#include "playpixels.h"
#include "waylandsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QtTest>

namespace {

const QString ToyApp = QStringLiteral("com.briskel.plimzy");

QStringList socketsIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
}

// Toy processes started as the whole session, wherever they are in the process tree: sway
// starts its programs in sessions of their own.
QStringList sessionToys()
{
    QStringList found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!commandLine.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = commandLine.readAll();
        if (line.contains("--dedicated-session")) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z "))
                found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(line).replace(QChar(0), QChar(' '));
        }
    }
    return found;
}

// Share of the play area painted in the background's dark green.
double backgroundShare(const QImage &shot)
{
    const QRect area = playArea(shot);
    int green = 0;
    int all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4) {
            const QRgb c = shot.pixel(x, y);
            green += qGreen(c) > qRed(c) + 20 && qGreen(c) > qBlue(c) && qGreen(c) < 140;
            ++all;
        }
    return all ? double(green) / all : 0;
}

} // namespace

// The Wayland "Plimzy" session as a parent gets it from the login screen: the display manager
// runs the entry's command (sway with the toy's own configuration) as the user, and the
// session lasts as long as that sway. It runs here beside the test harness's own headless
// sway, which only lends its user, folders and tools; keys and screenshots go to the
// session's sway.
class TestWaylandSession : public QObject
{
    Q_OBJECT

private:
    WaylandSession *host = nullptr;
    QProcessEnvironment onSession;

    // Runs a tool against the session's sway; true when it succeeded. Its output goes to `out`.
    bool tool(const QString &program, const QStringList &arguments, QByteArray *out = nullptr)
    {
        QProcess *process = host->start(program, arguments, onSession);
        if (!process)
            return false;
        const bool ok = process->waitForFinished(10000) && process->exitStatus() == QProcess::NormalExit
            && process->exitCode() == 0;
        if (out)
            *out = process->readAllStandardOutput();
        host->stop(process);
        return ok;
    }

    bool keys(const QStringList &arguments) { return tool(QStringLiteral("wtype"), arguments); }

    QImage screenshot()
    {
        QByteArray png;
        return tool(QStringLiteral("grim"), { QStringLiteral("-") }, &png) ? QImage::fromData(png, "PNG")
                                                                           : QImage();
    }

    // The app id of the focused window of the session's sway.
    QString focusedApp()
    {
        QByteArray json;
        if (!tool(QStringLiteral("swaymsg"), { "-r", "-t", "get_tree" }, &json))
            return {};
        const QJsonDocument tree = QJsonDocument::fromJson(json);
        QList<QJsonObject> nodes { tree.object() };
        while (!nodes.isEmpty()) {
            const QJsonObject node = nodes.takeLast();
            if (node.value(QStringLiteral("focused")).toBool())
                return node.value(QStringLiteral("app_id")).toString();
            for (const char *children : { "nodes", "floating_nodes" })
                for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                    nodes << child.toObject();
        }
        return {};
    }

private slots:
    void theToyIsTheWholeSessionUntilAltF4_data()
    {
        QTest::addColumn<int>("screens");
        QTest::newRow("one screen") << 1;
        // The second beside the first: the toy's play surface covers it too.
        QTest::newRow("two screens") << 2;
    }

    void theToyIsTheWholeSessionUntilAltF4()
    {
        QFETCH(int, screens);
        WaylandSession session;
        QVERIFY2(session.isReady(), qPrintable(session.errorString()));
        host = &session;

        // The entry's command, with its configuration where the session's user can read it
        // (the toy is installed nowhere here).
        QSettings entry(QStringLiteral(PLIMZY_WAYLAND_SESSION_FILE), QSettings::IniFormat);
        const QString exec = entry.value(QStringLiteral("Desktop Entry/Exec")).toString();
        QCOMPARE(exec, QStringLiteral("sway --config " PLIMZY_INSTALLED_SWAY_SESSION_CONFIG));
        const QString config = QDir(session.markers()).filePath(QStringLiteral("session.sway"));
        QVERIFY(QFile::copy(QStringLiteral(PLIMZY_SWAY_SESSION_CONFIG), config));
        QFile::setPermissions(config, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        const QString toyFolder = session.copyPlimzy();
        QVERIFY(!toyFolder.isEmpty());

        // As a display manager starts it: its own session, the toy found on the PATH. The
        // headless back end stands in for the screen; no direct scan-out, so screenshots show
        // what was composed (see WaylandSession).
        const QString runtime = session.environment().value(QStringLiteral("XDG_RUNTIME_DIR"));
        const QStringList before = socketsIn(runtime);
        QProcessEnvironment environment;
        environment.insert(
            QStringLiteral("PATH"), toyFolder + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
        environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
        environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
        environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(screens));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
        // Where its IPC socket goes: the harness's sway's own would be inherited otherwise.
        const QString ipc = QDir(runtime).filePath(QStringLiteral("session-ipc.sock"));
        environment.insert(QStringLiteral("SWAYSOCK"), ipc);
        onSession.insert(QStringLiteral("SWAYSOCK"), ipc);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
        QProcess *sway = session.start(QStringLiteral("sway"),
            { QStringLiteral("-D"), QStringLiteral("noscanout"), QStringLiteral("--config"), config },
            environment);
        QVERIFY(sway);

        // Its Wayland socket is the new one in the runtime folder.
        const bool up = QTest::qWaitFor(
            [&] {
                for (const QString &name : socketsIn(runtime)) {
                    if (before.contains(name))
                        continue;
                    if (name.startsWith(QLatin1String("wayland-")) && !name.endsWith(QLatin1String(".lock")))
                        onSession.insert(QStringLiteral("WAYLAND_DISPLAY"), name);
                }
                return onSession.contains(QStringLiteral("WAYLAND_DISPLAY")) && QFile::exists(ipc);
            },
            15000);
        if (!up)
            QFAIL(qPrintable(socketsIn(runtime).join(QLatin1Char(' ')) + QLatin1Char('\n')
                + QString::fromLocal8Bit(sway->readAllStandardError().right(2000))));

        // A display manager's session has a real keyboard on its seat all along; here a wtype
        // that just waits stands in for it. Without one, the seat would get a keyboard only
        // while each wtype below runs, and a key it typed could reach the toy as one already
        // held when the keyboard appeared, which no program takes for a press.
        QVERIFY(session.start(
            QStringLiteral("wtype"), { QStringLiteral("-s"), QStringLiteral("86400000") }, onSession));
        QByteArray inputs;
        QTRY_VERIFY_WITH_TIMEOUT(tool(QStringLiteral("swaymsg"), { "-t", "get_inputs" }, &inputs)
                && inputs.contains("\"keyboard\""),
            10000);

        // The toy comes up by itself, has the keyboard and covers the screen.
        QTRY_COMPARE_WITH_TIMEOUT(focusedApp(), ToyApp, 15000);
        double share = 0;
        QCOMPARE(screenshot().width(), 1280 * screens);
        QTRY_VERIFY2_WITH_TIMEOUT((share = backgroundShare(screenshot())) > 0.95,
            qPrintable(QStringLiteral("%1 of the play area is the background").arg(share)), 10000);

        // A key shows its letter. The sanitized toy, beside a busy compositor, may take
        // seconds to draw its first letters.
        int pixels = 0;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                keys({ QStringLiteral("WMBO") });
                const QImage shot = screenshot();
                return (pixels = shot.isNull() ? 0 : letterPixels(shot, playArea(shot))) > 2000;
            }(),
            qPrintable(QStringLiteral("%1 letter pixels").arg(pixels)), 15000);

        // The system keys have nothing to reach: the toy keeps the keyboard and the screen,
        // and the session keeps running.
        for (const QStringList &combination : { QStringList { "-M", "logo", "-k", "d", "-m", "logo" },
                 QStringList { "-M", "alt", "-k", "Tab", "-m", "alt" },
                 QStringList { "-M", "ctrl", "-k", "Escape", "-m", "ctrl" },
                 QStringList { "-M", "logo", "-M", "shift", "-k", "e", "-m", "shift", "-m", "logo" } })
            QVERIFY(keys(combination));
        QTest::qWait(500);
        QCOMPARE(focusedApp(), ToyApp);
        QCOMPARE(sway->state(), QProcess::Running);
        // The letters typed above stay up for a second each, longer when the sanitized toy
        // drew them late: the screen is the toy's again once they are gone.
        QTRY_VERIFY2_WITH_TIMEOUT((share = backgroundShare(screenshot())) > 0.95,
            qPrintable(QStringLiteral("the toy no longer covers the screen: %1 of the play area is "
                                      "the background")
                           .arg(share)),
            10000);

        // Alt+F4 ends the toy, and with it the session: exit code 0, no toy left behind.
        QVERIFY(keys({ "-M", "alt", "-k", "F4", "-m", "alt" }));
        QVERIFY2(sway->waitForFinished(10000),
            qPrintable(QStringLiteral("the session still runs 10 s after Alt+F4; toys: %1\n%2")
                           .arg(sessionToys().join(QLatin1Char(',')),
                               QString::fromLocal8Bit(sway->readAllStandardError().right(1500)))));
        QCOMPARE(sway->exitStatus(), QProcess::NormalExit);
        QCOMPARE(sway->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(sessionToys(), QStringList(), 3000);
        const QByteArray log = sway->readAllStandardError();
        QVERIFY2(!log.contains("system keys are not locked"), log.constData());
        host = nullptr;
    }
};

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_wayland_session.moc"
