#include "closedport.h"
#include "playpixels.h"
#include "testhttpserver.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using Server = TestHttpServer;

namespace {

const QString PlayWindow = playWindowTitle();
const QString Notice = QStringLiteral("UPDATE AVAILABLE");

// "Position: 955,5 (screen: 0)" and "Geometry: 320x68" from xdotool, as a rectangle.
QRect windowGeometry(const X11Session &x, quint64 window)
{
    const QString text = x.xdotool({ "getwindowgeometry", QString::number(window) });
    const auto m = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+).*Geometry: (\\d+)x(\\d+)"),
        QRegularExpression::DotMatchesEverythingOption)
                       .match(text);
    if (!m.hasMatch())
        return QRect();
    return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
}

// Viewable windows named `name`, by xdotool.
QStringList windowsNamed(const X11Session &x, const QString &name)
{
    const QString ids = x.xdotool({ "search", "--onlyvisible", "--name", "^" + name + "$" });
    return ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// CPU time (user + system) of a process so far, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

} // namespace

// The toy as built, on a private X server with openbox, asking a server of the test's own.
//
// The build's maker host stays as it is: the toy is started with the standard proxy variables
// of libcurl, so its plain-HTTP post for that host goes to the test's server on 127.0.0.1 (as a
// proxy request for http://<maker host>/php/check2.php), and its HTTPS attempt to a port where
// nothing listens, so it fails at once.
class TestX11Update : public QObject
{
    Q_OBJECT

    QTemporaryDir config;

    QProcess *startToy(X11Session &x, const Server &server)
    {
        QProcessEnvironment env;
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("http_proxy", "http://" + server.address(QString()));
        env.insert("https_proxy", QStringLiteral("http://127.0.0.1:%1").arg(closedPort()));
        env.insert("no_proxy", "");
        env.insert("NO_PROXY", "");
        return x.start(QDir(qEnvironmentVariable("PLIMZY_BIN_DIR")).filePath("plimzy"), {}, env);
    }

private slots:
    void noticeShowsWhileLettersKeepComing()
    {
        Server server(Server::Plain);
        server.setReply(200,
            "<version>9.7</version>\r\n<url>https://downloads.example/plimzy</url>\r\n\r\n<result>0</"
            "result>\r\n");
        X11Session x;
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));

        QElapsedTimer clock;
        clock.start();
        QProcess *toy = startToy(x, server);
        QVERIFY(toy);
        QVERIFY(x.waitForFocus(PlayWindow));
        const qint64 playAfter = clock.elapsed();

        // The notice: top-right corner of the 1280 x 800 screen.
        QStringList notices;
        QTRY_VERIFY_WITH_TIMEOUT(!(notices = windowsNamed(x, Notice)).isEmpty(), 10000);
        const qint64 noticeAfter = clock.elapsed();
        QCOMPARE(notices.size(), 1);
        const quint64 notice = notices[0].toULongLong();
        QTRY_COMPARE_WITH_TIMEOUT(windowGeometry(x, notice), QRect(955, 5, 320, 68), 2000);
        qInfo("play window focused after %lld ms, notice shown after %lld ms", playAfter, noticeAfter);

        // The server got the check, for the build's maker host.
        QCOMPARE(server.requestCount(), 1);
        const Server::Request request = server.requests().at(0);
        QCOMPARE(request.path, "http://" PLIMZY_MAKER_HOST "/php/check2.php");
        QCOMPARE(request.fields.value(0), qMakePair(QString("cmd"), QString("check")));
        QCOMPARE(request.fields.value(1), qMakePair(QString("appname"), PlayWindow));
        QCOMPARE(request.fields.value(2), qMakePair(QString("version"), QString(PLIMZY_VERSION)));

        // It sits above the play window, without a task-bar entry and without the focus.
        const QString props = x.run("xprop",
                                   { "-id", QString::number(notice), "_NET_WM_WINDOW_TYPE",
                                       "WM_TRANSIENT_FOR", "WM_HINTS", "_NET_WM_STATE" })
                                  .out;
        QVERIFY2(props.contains("_NET_WM_WINDOW_TYPE_UTILITY"), qPrintable(props));
        QVERIFY2(props.contains("_NET_WM_STATE_ABOVE"), qPrintable(props));
        QVERIFY2(props.contains(QRegularExpression("WM_TRANSIENT_FOR\\(WINDOW\\): window id # 0x[0-9a-f]+")),
            qPrintable(props));
        QVERIFY2(props.contains("Client accepts input or input focus: False"), qPrintable(props));
        QCOMPARE(x.focusedWindowName(), PlayWindow);

        // Letters keep coming while it shows.
        const QRect noticeArea(955, 5, 320, 68);
        QVERIFY(x.type("WMBO"));
        // The letters show once the toy has painted them, later on a busy machine.
        QImage during;
        QTRY_VERIFY2_WITH_TIMEOUT(
            !(during = x.screenshot()).isNull() && letterPixels(during, playArea(during), noticeArea) > 2000,
            qPrintable(QString::number(letterPixels(during, playArea(during), noticeArea))), 3000);
        QCOMPARE(x.focusedWindowName(), PlayWindow);
        QVERIFY(!windowsNamed(x, Notice).isEmpty());

        // The link lights up under the pointer: somewhere in the notice's text area a pixel
        // takes the highlight colour (bluish) that was not there before.
        auto bluish = [](const QImage &shot) {
            int n = 0;
            for (int y = 5 + 20; y < 5 + 68; ++y)
                for (int x = 955 + 60; x < 955 + 320 - 22; ++x) {
                    const QRgb c = shot.pixel(x, y);
                    n += qBlue(c) > qRed(c) + 60 && qBlue(c) > 120;
                }
            return n;
        };
        QCOMPARE(bluish(x.screenshot()), 0);
        QVERIFY(x.xdotool({ "mousemove", "1120", "50" }).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(bluish(x.screenshot()) > 20, 1000);
        QVERIFY(x.xdotool({ "mousemove", "300", "400" }).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(bluish(x.screenshot()), 0, 1000);
        QCOMPARE(x.focusedWindowName(), PlayWindow);

        // About eleven seconds after it came, it is gone.
        QTRY_VERIFY_WITH_TIMEOUT(windowsNamed(x, Notice).isEmpty(), 15000);
        const qint64 shownFor = clock.elapsed() - noticeAfter;
        qInfo("notice gone after %lld ms on screen", shownFor);
        QVERIFY2(shownFor > 10000 && shownFor < 13000, qPrintable(QString::number(shownFor)));
        QCOMPARE(x.focusedWindowName(), PlayWindow);
        QCOMPARE(server.requestCount(), 1);

        // Nothing keeps running once the check is done and the notice has gone.
        QTest::qWait(500);
        const qint64 before = cpuTicks(toy->processId());
        QTest::qWait(5000);
        const qint64 used = cpuTicks(toy->processId()) - before;
        qInfo("idle toy used %lld clock ticks of CPU in 5 s (%ld ticks per second)", used,
            sysconf(_SC_CLK_TCK));
        QVERIFY(before >= 0);
        QVERIFY2(used <= 2, qPrintable(QString::number(used)));

        QVERIFY(x.key("alt+F4"));
        QVERIFY(toy->waitForFinished(5000));
        QCOMPARE(toy->exitStatus(), QProcess::NormalExit);
    }

    // Alt+F4 while the worker still waits for a silent server: the toy is gone at once.
    void quitsWhileTheCheckWaits()
    {
        Server server(Server::Plain);
        server.setMode(Server::NeverAnswer);
        X11Session x;
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));
        QProcess *toy = startToy(x, server);
        QVERIFY(toy);
        QVERIFY(x.waitForFocus(PlayWindow));
        QVERIFY(server.waitForRequests(1, 10000));
        QTest::qWait(300);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(x.key("alt+F4"));
        QVERIFY(toy->waitForFinished(5000));
        qInfo("toy gone %lld ms after Alt+F4", clock.elapsed());
        QCOMPARE(toy->exitStatus(), QProcess::NormalExit);
        QCOMPARE(toy->exitCode(), 0);
        QVERIFY(clock.elapsed() < 2000);
        QVERIFY(windowsNamed(x, Notice).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestX11Update)
#include "tst_x11_update.moc"
