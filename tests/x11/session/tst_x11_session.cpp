#include "playpixels.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// The command a display manager runs for the session entry.
QString sessionCommand()
{
    QSettings entry(QStringLiteral(PLIMZY_XSESSION_FILE), QSettings::IniFormat);
    return entry.value(QStringLiteral("Desktop Entry/Exec")).toString();
}

// The processes of a process group still alive (zombies count as gone).
QStringList processesInGroup(qint64 group)
{
    QStringList found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        // After the command name: state, parent, process group.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 2 && fields[0] != "Z" && fields[2].toLongLong() == group)
            found << QString::fromLatin1(line.left(close + 1));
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

// The X11 "Plimzy" session as a parent gets it from the login screen: the display manager
// starts the entry's command on an X server with nothing else on it, and the session lasts
// as long as that command.
class TestX11Session : public QObject
{
    Q_OBJECT

private slots:
    void theToyIsTheWholeSessionUntilAltF4_data()
    {
        QTest::addColumn<int>("screens");
        QTest::newRow("one screen") << 1;
        // Two monitors side by side: the play window on the first, its play surface on the other.
        QTest::newRow("two screens") << 2;
    }

    void theToyIsTheWholeSessionUntilAltF4()
    {
        QFETCH(int, screens);
        X11Session::Options options;
        options.windowManager = false;
        if (screens == 2) {
            options.screen = QSize(2560, 800);
            options.monitors = { { QStringLiteral("LEFT"), QRect(0, 0, 1280, 800) },
                { QStringLiteral("RIGHT"), QRect(1280, 0, 1280, 800) } };
        }
        X11Session x(options);
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));

        const QString command = sessionCommand();
        QVERIFY2(command.startsWith(QLatin1String("plimzy ")), qPrintable(command));
        // Display managers run it through a shell, with the toy found on the PATH.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"),
            qEnvironmentVariable("PLIMZY_BIN_DIR") + QLatin1Char(':') + qEnvironmentVariable("PATH"));
        QProcess *session = x.start(QStringLiteral("/bin/sh"),
            { QStringLiteral("-c"), QStringLiteral("exec ") + command }, environment);
        QVERIFY(session);
        const qint64 group = session->processId();

        // With no window manager the toy still gets the keyboard and covers the screen.
        const QString title = playWindowTitle();
        QVERIFY(x.waitForFocus(title));
        const QString geometry = x.xdotool({ "getwindowfocus", "getwindowgeometry" });
        QVERIFY2(geometry.contains(QStringLiteral("Position: 0,0")), qPrintable(geometry));
        QVERIFY2(geometry.contains(QStringLiteral("Geometry: 1280x800")), qPrintable(geometry));
        double share = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((share = backgroundShare(x.screenshot())) > 0.95,
            qPrintable(QStringLiteral("%1 of the play area is the background").arg(share)), 5000);

        QVERIFY(x.type(QStringLiteral("WMBO")));
        int pixels = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((pixels = letterPixels(x.screenshot(), playArea(x.screenshot()))) > 2000,
            qPrintable(QStringLiteral("%1 letter pixels").arg(pixels)), 3000);

        // The toy holds the keyboard: the system keys go to it alone, which swallows them.
        QVERIFY(x.keyboardGrabbed());
        QVERIFY(x.key({ "super", "Super_R", "alt+Tab", "alt+Escape", "ctrl+Escape" }));
        QTest::qWait(300);
        QCOMPARE(x.focusedWindowName(), title);
        QCOMPARE(session->state(), QProcess::Running);

        // Online help has no browser to go to: the parent is told, and nothing is started.
        QVERIFY(x.click(96, 8));
        QVERIFY(x.waitForPopup(true));
        QVERIFY(x.key({ "Down", "Return" }));
        QVERIFY2(x.waitForWindow(QStringLiteral("Plimzy"), 5000), "no message about the browser");
        // The parent answers it once it has the keyboard: a key sent while the play window
        // still has it goes there, and the message, focused a moment later, would take the
        // Alt+F4 meant for the toy.
        QVERIFY(x.waitForFocus(QStringLiteral("Plimzy")));
        // The toy itself, and at most its own helper for the update check's post.
        const QStringList processes = processesInGroup(group);
        QVERIFY2(std::all_of(processes.begin(), processes.end(),
                     [](const QString &process) {
                         return process.endsWith(QLatin1String(" (plimzy)"))
                             || process.endsWith(QLatin1String(" (plimzy-post)"));
                     }),
            qPrintable(processes.join(QStringLiteral(", "))));
        QVERIFY(x.key(QStringLiteral("Return")));
        QVERIFY(x.waitForFocus(title));

        // Alt+F4 ends the toy, and with it the session: exit code 0, nothing left behind.
        QVERIFY(x.key(QStringLiteral("alt+F4")));
        QVERIFY2(session->waitForFinished(5000), "the session still runs 5 s after Alt+F4");
        QCOMPARE(session->exitStatus(), QProcess::NormalExit);
        QCOMPARE(session->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(processesInGroup(group), QStringList(), 2000);
    }
};

QTEST_GUILESS_MAIN(TestX11Session)
#include "tst_x11_session.moc"
