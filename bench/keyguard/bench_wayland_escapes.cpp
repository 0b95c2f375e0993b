// How many random key combinations (Alt, Ctrl, Super and Shift mixes) reach a Wayland
// compositor's own bindings while the toy has the focus. Every combination is bound in
// headless sway to a command that leaves a marker file; the same combinations are sent once
// with no toy (all should reach sway) and once with the toy focused (none should).
#include "randomcombos.h"
#include "waylandsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cstdio>

namespace {

// Sends every combination and returns how many left their marker.
int escapes(WaylandSession &session, const QList<Combo> &combos, qint64 *elapsedMs)
{
    QElapsedTimer clock;
    clock.start();
    for (const Combo &combo : combos)
        session.key(combo.wtype);
    *elapsedMs = clock.elapsed();
    QThread::msleep(1000); // time for sway to run the last commands
    return int(QDir(session.markers()).entryList(QDir::Files).size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = app.arguments().value(1, QStringLiteral("300")).toInt();
    const quint32 seed = app.arguments().value(2, QStringLiteral("20241215")).toUInt();
    const QList<Combo> combos = randomCombos(count, seed);
    QString config;
    for (int i = 0; i < combos.size(); ++i)
        config += QStringLiteral("bindsym %1 exec touch %MARKERS%/%2\n").arg(combos.at(i).sway).arg(i);

    qint64 controlMs = 0;
    int control = 0;
    {
        WaylandSession session(config);
        if (!session.isReady()) {
            std::fprintf(stderr, "%s\n", qPrintable(session.errorString()));
            return 1;
        }
        control = escapes(session, combos, &controlMs);
    }

    WaylandSession session(config);
    if (!session.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.errorString()));
        return 1;
    }
    QProcess *toy = session.startPlimzy();
    if (!toy || !session.waitForFocus(QStringLiteral("plimzy"))) {
        std::fprintf(stderr, "the toy did not take the focus\n");
        return 1;
    }
    QThread::msleep(1500); // shown, surface made, inhibitor asked for
    qint64 toyMs = 0;
    const int guarded = escapes(session, combos, &toyMs);
    const bool stillFocused = session.focusedApp() == QLatin1String("plimzy");
    const bool running = toy->state() == QProcess::Running;

    std::printf("sway, %lld random combos (seed %u)\n", qlonglong(combos.size()), seed);
    std::printf("  no toy:           %d reached sway's bindings (%lld ms to send)\n", control, controlMs);
    std::printf("  toy has focus:    %d reached sway's bindings (%lld ms to send); toy %s, %s\n", guarded,
        toyMs, running ? "running" : "ended", stillFocused ? "still focused" : "lost the focus");
    return 0;
}
