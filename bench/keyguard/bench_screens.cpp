// The toy on several screens, against real desktops:
//   escapes: 500 random clicks spread over two screens, each followed by one of 500 random
//   Alt/Ctrl/Super/Shift combinations; an escape is a combination after which the focus is
//   no longer on one of the toy's windows (X11, openbox, a terminal under the second
//   screen's surface) or which reached one of sway's bindings (sway, every combination
//   bound to a marker file);
//   plug-in: the time from a screen plugged in to its surface on screen (X11: xrandr
//   --setmonitor to the surface mapped; sway: create_output to the surface in sway's tree);
//   memory: the toy's resident memory with one and with three 1920x1080 screens (X11).
// Run by hand: PLIMZY_BIN_DIR=build/bin build/bin/bench_screens [x11|sway|memory] [seed]
#include "randomcombos.h"
#include "waylandsession.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

const QString ToyTitle = QStringLiteral("BRISKEL - Plimzy");
const QString SurfaceTitle = QStringLiteral("Plimzy");
const int Rounds = 500;

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

QString listed(const QList<qint64> &values)
{
    QStringList text;
    for (qint64 value : values)
        text << QString::number(value);
    return text.join(QLatin1Char(' '));
}

X11Session::Options monitors(int count, const QSize &size)
{
    X11Session::Options options;
    options.screen = QSize(size.width() * count, size.height());
    for (int i = 0; i < count; ++i)
        options.monitors.append({ QStringLiteral("M%1").arg(i), QRect(QPoint(i * size.width(), 0), size) });
    // The server's output to a mirror of the first, so every monitor may go and come back.
    options.monitors.append({ QStringLiteral("mirror"), QRect(QPoint(0, 0), size) });
    return options;
}

int x11(quint32 seed)
{
    X11Session x(monitors(2, QSize(1280, 800)));
    if (!x.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(x.errorString()));
        return 1;
    }
    x.startXterm(QStringLiteral("other"));
    x.xdotool({ QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^other$"),
        QStringLiteral("windowmove"), QStringLiteral("1400"), QStringLiteral("100") });
    QProcess *toy = x.startPlimzy();
    if (!toy || !x.waitForFocus(ToyTitle)) {
        std::fprintf(stderr, "the toy did not take the focus\n");
        return 1;
    }
    QThread::msleep(1000);
    const QList<Combo> combos = randomCombos(Rounds, seed);
    QRandomGenerator random(seed);
    int escapes = 0;
    QElapsedTimer clock;
    clock.start();
    for (const Combo &combo : combos) {
        x.click(random.bounded(2560), random.bounded(800));
        x.key(combo.xdotool);
        const QString focused = x.focusedWindowName();
        if (focused != ToyTitle && focused != SurfaceTitle) {
            ++escapes;
            x.activate(x.waitForWindow(ToyTitle));
        }
    }
    std::printf("X11 (openbox), %d clicks and %d combinations (seed %u): %d escapes, %lld ms\n", Rounds,
        int(combos.size()), seed, escapes, clock.elapsed());

    QList<qint64> plugIn;
    for (int round = 0; round < 5; ++round) {
        x.deleteMonitor(QStringLiteral("M1"));
        QThread::msleep(500);
        QElapsedTimer plugged;
        plugged.start();
        x.setMonitor(QStringLiteral("M1"), QRect(1280, 0, 1280, 800));
        if (x.waitForWindow(SurfaceTitle, 3000))
            plugIn << plugged.elapsed();
    }
    std::printf("X11: monitor plugged in to its surface mapped, ms: %s (median %lld)\n",
        qPrintable(listed(plugIn)), median(plugIn));
    std::printf("  toy %s\n", toy->state() == QProcess::Running ? "running" : "ended");
    return 0;
}

int sway(quint32 seed)
{
    const QList<Combo> combos = randomCombos(Rounds, seed);
    WaylandSession session(swayMarkerBindings(combos), 2);
    if (!session.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.errorString()));
        return 1;
    }
    QProcess *toy = session.startPlimzy();
    if (!toy || !session.waitForFocus(QStringLiteral("com.briskel.plimzy"))) {
        std::fprintf(stderr, "the toy did not take the focus\n");
        return 1;
    }
    QThread::msleep(1500);
    QRandomGenerator random(seed);
    QElapsedTimer clock;
    clock.start();
    for (const Combo &combo : combos) {
        session.sway(
            QStringLiteral("seat seat0 cursor set %1 %2").arg(random.bounded(2560)).arg(random.bounded(800)));
        session.sway(QStringLiteral("seat seat0 cursor press button1"));
        session.sway(QStringLiteral("seat seat0 cursor release button1"));
        session.key(combo.wtype);
    }
    const qint64 sent = clock.elapsed();
    QThread::msleep(1000);
    const int escapes = int(QDir(session.markers()).entryList(QDir::Files).size());
    std::printf("sway, %d clicks and %d combinations (seed %u): %d escapes, %lld ms\n", Rounds,
        int(combos.size()), seed, escapes, sent);

    QList<qint64> plugIn;
    for (int output = 3; output < 8; ++output) {
        QElapsedTimer plugged;
        plugged.start();
        session.sway(QStringLiteral("create_output"));
        const QString name = QStringLiteral("HEADLESS-%1").arg(output);
        while (plugged.elapsed() < 3000 && !session.titlesOn(name).contains(SurfaceTitle))
            QThread::msleep(5);
        if (plugged.elapsed() < 3000)
            plugIn << plugged.elapsed();
    }
    std::printf("sway: output plugged in to its surface mapped, ms: %s (median %lld)\n",
        qPrintable(listed(plugIn)), median(plugIn));
    std::printf("  toy %s\n", toy->state() == QProcess::Running ? "running" : "ended");
    return 0;
}

qint64 residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

int memory()
{
    for (int screens : { 1, 3 }) {
        X11Session::Options options = monitors(screens, QSize(1920, 1080));
        if (screens == 1)
            options.monitors.clear(); // one screen, one monitor
        X11Session x(options);
        if (!x.isReady()) {
            std::fprintf(stderr, "%s\n", qPrintable(x.errorString()));
            return 1;
        }
        QProcess *toy = x.startPlimzy();
        if (!toy || !x.waitForFocus(ToyTitle))
            return 1;
        QThread::msleep(3000);
        std::printf(
            "X11, %d screen(s) of 1920x1080: resident %lld KiB\n", screens, residentKiB(toy->processId()));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString what = app.arguments().value(1, QStringLiteral("x11"));
    const quint32 seed = app.arguments().value(2, QStringLiteral("20261215")).toUInt();
    if (what == QLatin1String("sway"))
        return sway(seed);
    if (what == QLatin1String("memory"))
        return memory();
    return x11(seed);
}
