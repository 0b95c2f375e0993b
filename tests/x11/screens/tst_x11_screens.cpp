// The toy on a desktop of two monitors side by side (one Xvfb screen split by xrandr), with
// openbox and a terminal on the second monitor: every monitor is the toy's, a click on
// either keeps the keyboard and the desktop's shortcuts with the toy, monitors come and go,
// and the power keys are held from logind (a stand-in on a bus of the test's own) while the
// toy plays.
#include "login1standin.h"
#include "playpixels.h"
#include "privatebus.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRect Left(0, 0, 1280, 800);
const QRect Right(1280, 0, 1280, 800);
const QString ToyTitle = playWindowTitle();
const QString SurfaceTitle = QStringLiteral("Plimzy");
const QByteArray PowerKeysRequest
    = "inhibit handle-power-key:handle-suspend-key:handle-hibernate-key|Plimzy|Plimzy is playing|block";

// Openbox's stock bindings already act on Alt+Tab and Alt+Esc. A desktop opens its start
// menu on the Windows keys and Ctrl+Esc; here they move the focus, so a test sees them act.
const QString ExtraKeybinds = QStringLiteral(R"(
<keybind key="Super_L"><action name="Unfocus"/></keybind>
<keybind key="C-Escape"><action name="NextWindow"><dialog>none</dialog></action></keybind>
)");

X11Session::Options twoMonitors()
{
    X11Session::Options options;
    options.screen = QSize(2560, 800);
    // The server's output goes to a third monitor that mirrors the left one, so that either
    // side may go and come back; a mirror is no screen of its own to the toy.
    options.monitors = { { QStringLiteral("L"), Left }, { QStringLiteral("R"), Right },
        { QStringLiteral("mirror"), Left } };
    options.openboxKeybinds = ExtraKeybinds;
    return options;
}

// The toy's tile is a dark green; the bare root window of a monitor nobody covers is black,
// a terminal white or black.
bool tiled(const QImage &shot, const QRect &area)
{
    for (const QPoint p :
        { area.center(), area.topLeft() + QPoint(200, 200), area.bottomRight() - QPoint(200, 200) }) {
        const QRgb c = shot.pixel(p);
        if (qGreen(c) < qRed(c) + 20 || qGreen(c) < qBlue(c) + 20)
            return false;
    }
    return true;
}

// The play area of the play window on the left monitor, without its menu and status bar.
const QRect LeftPlayArea = Left.adjusted(0, 30, 0, -30);

} // namespace

class TestX11Screens : public QObject
{
    Q_OBJECT

private slots:
    void everyMonitorIsTheToys()
    {
        PrivateBus bus;
        QVERIFY2(bus.isReady(), qPrintable(bus.errorString()));
        Login1StandIn login1(bus.address());
        QVERIFY(login1.isReady());
        X11Session x(twoMonitors());
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));

        // A terminal on the right monitor that keeps every line it is given.
        QTemporaryDir dir;
        const QString typed = dir.filePath(QStringLiteral("typed"));
        QVERIFY(x.start(QStringLiteral("xterm"),
            { QStringLiteral("-T"), QStringLiteral("other"), QStringLiteral("-fa"),
                QStringLiteral("DejaVu Sans Mono"), QStringLiteral("-geometry"),
                QStringLiteral("80x24+1400+100"), QStringLiteral("-e"), QStringLiteral("tee"), typed }));
        QVERIFY(x.waitForWindow(QStringLiteral("other")));

        QProcessEnvironment onBus;
        onBus.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus.address());
        QProcess *toy = x.startPlimzy({}, onBus);
        QVERIFY(toy);
        QVERIFY(x.waitForFocus(ToyTitle));
        QVERIFY(login1.waitForLine(PowerKeysRequest));

        // Both monitors show the tile; the terminal is under it.
        QTRY_VERIFY_WITH_TIMEOUT(tiled(x.screenshot(), Left) && tiled(x.screenshot(), Right), 3000);
        QVERIFY(tiled(x.screenshot(), QRect(1400, 100, 400, 300)));

        // A click where the terminal was stamps on the toy and keeps the keyboard there.
        QVERIFY(x.click(1500, 200));
        QTRY_VERIFY_WITH_TIMEOUT(starPixels(x.screenshot(), QRect(1300, 0, 400, 400)) > 500, 2000);
        QCOMPARE(starPixels(x.screenshot(), Left), 0);
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindowName(), SurfaceTitle, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(x.keyboardGrabbed(), 2000);

        // Typing goes to the toy on the monitor that has the keyboard, and not to the terminal.
        QTRY_COMPARE_WITH_TIMEOUT(starPixels(x.screenshot(), QRect(1380, 80, 241, 249)), 0, 5000);
        QVERIFY(x.type(QStringLiteral("hello")));
        QVERIFY(x.key(QStringLiteral("Return")));
        QImage during;
        QTRY_VERIFY2_WITH_TIMEOUT(letterPixels(during = x.screenshot(), Right) > 2000,
            qPrintable(QString::number(letterPixels(during, Right))), 3000);
        QCOMPARE(letterPixels(during, LeftPlayArea), 0);

        // The desktop's shortcuts keep the focus on the toy.
        for (const QString &combination : { QStringLiteral("alt+Tab"), QStringLiteral("ctrl+Escape"),
                 QStringLiteral("alt+Escape"), QStringLiteral("Super_L") }) {
            QVERIFY(x.key(combination));
            QTest::qWait(200);
            QVERIFY2(x.focusedWindowName() == SurfaceTitle,
                qPrintable(combination + ": " + x.focusedWindowName()));
        }

        // From one monitor to the other and back: the lock follows the child.
        QVERIFY(x.click(640, 400));
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindowName(), ToyTitle, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(x.keyboardGrabbed(), 2000);
        QVERIFY(x.key(QStringLiteral("alt+Tab")));
        QTest::qWait(200);
        QCOMPARE(x.focusedWindowName(), ToyTitle);
        QVERIFY(x.click(1900, 600));
        QTRY_COMPARE_WITH_TIMEOUT(x.focusedWindowName(), SurfaceTitle, 2000);
        QVERIFY(x.key(QStringLiteral("alt+Tab")));
        QTest::qWait(200);
        QCOMPARE(x.focusedWindowName(), SurfaceTitle);

        QFile lines(typed);
        QVERIFY(!lines.open(QIODevice::ReadOnly) || lines.readAll().isEmpty());
        QVERIFY(login1.output().count("released") == 0);

        // Alt+F4 on the second monitor's surface ends the toy, and the power keys go back.
        QVERIFY(x.key(QStringLiteral("alt+F4")));
        QVERIFY(toy->waitForFinished(3000));
        QCOMPARE(toy->exitCode(), 0);
        QVERIFY(login1.waitForLine("released"));
        QTRY_VERIFY_WITH_TIMEOUT(!tiled(x.screenshot(), Right), 2000);
    }

    // Qt hears of monitors added and taken away with xrandr: the toy follows.
    void monitorsComeAndGo()
    {
        X11Session x(twoMonitors());
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));
        QProcess *toy = x.startPlimzy();
        QVERIFY(toy);
        QVERIFY(x.waitForFocus(ToyTitle));
        QTRY_VERIFY_WITH_TIMEOUT(tiled(x.screenshot(), Right), 3000);

        // Taken away: its surface goes with it.
        QVERIFY(x.deleteMonitor(QStringLiteral("R")));
        QTRY_VERIFY_WITH_TIMEOUT(!tiled(x.screenshot(), Right), 2000);
        // Plugged in: covered within a second (bench/keyguard measures how soon).
        QVERIFY(x.setMonitor(QStringLiteral("R"), Right));
        QTRY_VERIFY_WITH_TIMEOUT(tiled(x.screenshot(), Right), 1000);

        // The play window's own monitor goes: the play window moves to a monitor that is left,
        // full screen, the other is covered, and the toy plays on, locked.
        QVERIFY(x.deleteMonitor(QStringLiteral("L")));
        const auto playWindowGeometry = [&x] {
            return x.xdotool({ QStringLiteral("search"), QStringLiteral("--name"),
                QLatin1Char('^') + ToyTitle + QLatin1Char('$'), QStringLiteral("getwindowgeometry") });
        };
        QTRY_VERIFY_WITH_TIMEOUT(playWindowGeometry().contains(QStringLiteral("Geometry: 1280x800")), 2000);
        QTest::qWait(500);
        QVERIFY2(playWindowGeometry().contains(QStringLiteral("Position: 1280,0"))
                || playWindowGeometry().contains(QStringLiteral("Position: 0,0")),
            qPrintable(playWindowGeometry()));
        QTRY_VERIFY_WITH_TIMEOUT(tiled(x.screenshot(), Left) && tiled(x.screenshot(), Right), 2000);
        QVERIFY(x.activate(x.waitForWindow(ToyTitle)));
        QTRY_VERIFY_WITH_TIMEOUT(x.keyboardGrabbed(), 2000);
        QVERIFY(x.type(QStringLiteral("hello")));
        int letters = 0;
        QTRY_VERIFY2_WITH_TIMEOUT((letters = letterPixels(x.screenshot(), QRect(0, 30, 2560, 740))) > 2000,
            qPrintable(QString::number(letters)), 3000);
        QVERIFY(x.key(QStringLiteral("alt+Tab")));
        QTest::qWait(200);
        QCOMPARE(x.focusedWindowName(), ToyTitle);
        QCOMPARE(toy->state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestX11Screens)
#include "tst_x11_screens.moc"
