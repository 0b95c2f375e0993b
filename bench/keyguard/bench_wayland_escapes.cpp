// How many random key combinations (Alt, Ctrl, Super and Shift mixes) reach a Wayland
// compositor instead of the toy while the toy has the focus.
//
// sway (the default): every combination is bound in headless sway to a command that leaves
// a marker file; the same combinations are sent once with no toy (all should reach sway)
// and once with the toy focused (none should).
//
// mutter, gnome-shell, kwin: their bindings are their own, so the toy's protocol log is the
// judge. A combination escaped when its key never reached the toy (the compositor kept it)
// or the keyboard left the toy's window; another program's window stands beside the toy to
// be switched to. The toy is started with its lock allowed (on gnome-shell by Enter on the
// compositor's question).
#include "randomcombos.h"
#include "waylandsession.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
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

// The toy's protocol log, read as it grows.
struct ToyLog
{
    QProcess *toy;
    QString text;
    const QString &read()
    {
        toy->waitForReadyRead(30);
        text += QString::fromLocal8Bit(toy->readAllStandardError());
        return text;
    }
};

int desktopEscapes(WaylandSession::Compositor compositor, const QList<Combo> &combos, quint32 seed)
{
    WaylandSession session(compositor);
    if (!session.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(session.errorString()));
        return 1;
    }
    // gnome-shell's overview, which it opens at start, is gone by now: the session left it.
    session.startBystander();
    QThread::msleep(1500);
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    QProcess *toy = session.startPlimzy(debug);
    if (!toy) {
        std::fprintf(stderr, "the toy did not start\n");
        return 1;
    }
    ToyLog log { toy, {} };
    const QRegularExpression active(QStringLiteral(R"(zwp_keyboard_shortcuts_inhibitor_v1@\d+\.active\(\))"));
    const QRegularExpression entered(QStringLiteral(R"(wl_keyboard@\d+\.enter\()"));
    const QRegularExpression left(QStringLiteral(R"(wl_keyboard@\d+\.leave\()"));
    QElapsedTimer clock;
    clock.start();
    bool answered = compositor != WaylandSession::Compositor::GnomeShell;
    while (!(log.read().contains(active) && log.text.contains(entered)) && clock.elapsed() < 20000)
        if (!answered && clock.elapsed() > 3000) {
            session.key(QStringLiteral("Return")); // "Allow" on GNOME's question
            answered = true;
        }
    if (!log.text.contains(active)) {
        std::fprintf(stderr, "the compositor never made the toy's inhibitor active\n");
        return 1;
    }

    const int runStart = int(log.read().size());
    int escaped = 0;
    QStringList examples;
    qint64 sendMs = 0;
    for (const Combo &combo : combos) {
        const int mark = int(log.read().size());
        const int code = WaylandSession::evdevCode(combo.wtype.section(QLatin1Char('+'), -1));
        const QRegularExpression pressed(
            QStringLiteral(R"(wl_keyboard@\d+\.key\(\d+, \d+, %1, 1\))").arg(code));
        QElapsedTimer sent;
        sent.start();
        session.key(combo.wtype);
        sendMs += sent.elapsed();
        QElapsedTimer wait;
        wait.start();
        while (!log.read().mid(mark).contains(pressed) && wait.elapsed() < 1000) { }
        const QString since = log.read().mid(mark);
        if (!since.contains(pressed) || since.contains(left)) {
            ++escaped;
            if (examples.size() < 10)
                examples << combo.wtype;
        }
    }
    const bool running = toy->state() == QProcess::Running;
    std::printf("%s, %lld random combos (seed %u)\n", qPrintable(session.compositorName()),
        qlonglong(combos.size()), seed);
    std::printf(
        "  toy has focus:    %d did not reach the toy (%lld ms to send); toy %s; keyboard left the toy %lld "
        "times\n",
        escaped, sendMs, running ? "running" : "ended", qlonglong(log.text.mid(runStart).count(left)));
    if (!examples.isEmpty())
        std::printf("  for example: %s\n", qPrintable(examples.join(QLatin1String(", "))));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = app.arguments().value(1, QStringLiteral("300")).toInt();
    const quint32 seed = app.arguments().value(2, QStringLiteral("20241215")).toUInt();
    const QString desktop = app.arguments().value(3, QStringLiteral("sway"));
    const QList<Combo> combos = randomCombos(count, seed);
    if (desktop == QLatin1String("mutter"))
        return desktopEscapes(WaylandSession::Compositor::Mutter, combos, seed);
    if (desktop == QLatin1String("gnome-shell"))
        return desktopEscapes(WaylandSession::Compositor::GnomeShell, combos, seed);
    if (desktop == QLatin1String("kwin"))
        return desktopEscapes(WaylandSession::Compositor::KWin, combos, seed);
    if (desktop != QLatin1String("sway")) {
        std::fprintf(stderr, "usage: bench_wayland_escapes [combos] [seed] [sway|mutter|gnome-shell|kwin]\n");
        return 2;
    }
    const QString config = swayMarkerBindings(combos);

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
    if (!toy || !session.waitForFocus(QStringLiteral("com.briskel.plimzy"))) {
        std::fprintf(stderr, "the toy did not take the focus\n");
        return 1;
    }
    QThread::msleep(1500); // shown, surface made, inhibitor asked for
    qint64 toyMs = 0;
    const int guarded = escapes(session, combos, &toyMs);
    const bool stillFocused = session.focusedApp() == QLatin1String("com.briskel.plimzy");
    const bool running = toy->state() == QProcess::Running;

    std::printf("sway, %lld random combos (seed %u)\n", qlonglong(combos.size()), seed);
    std::printf("  no toy:           %d reached sway's bindings (%lld ms to send)\n", control, controlMs);
    std::printf("  toy has focus:    %d reached sway's bindings (%lld ms to send); toy %s, %s\n", guarded,
        toyMs, running ? "running" : "ended", stillFocused ? "still focused" : "lost the focus");
    return 0;
}
