// CPU while a child mashes the keys, on Wayland: the toy beside another toddler keyboard toy,
// each a native client of headless sway (the peer through SDL's Wayland driver), with a sound
// server of the session's own, so both play every key as they would on a parent's desktop.
// Keys come at 29 a second from one wtype run (one virtual keyboard, one keymap, as from a
// real keyboard); the figure is the program's CPU time over that time, as a share of one core,
// printed with each thread's share so that it shows where the time goes.
//
//     PLIMZY_BIN_DIR=build/bin bench_wayland_mash [<runs> [<seconds> [<peer> [<argument>...]]]]
//
// Runs default to 3 (each program in a fresh session, taking turns), seconds to 10, the peer
// to /usr/games/bambam --wayland-ok (without it bambam only shows that it will not run on
// Wayland). Medians are printed with the toy's ratio to the peer's. A program whose window
// is gone by the end of the mash (one that quit, or crashed) counts as not measured.
//
// The peer is only run, never read: it is whatever toy Debian ships for the same purpose.
#include "loadaverage.h"
#include "percentile.h"
#include "processstats.h"
#include "sessionsound.h"
#include "waylandsession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int KeysPerSecond = 29;

// The program's CPU share while mashing, -1 when it could not be measured.
double mashCpu(const QStringList &command, int seconds)
{
    WaylandSession session;
    if (!session.isReady()) {
        std::fprintf(stderr, "no sway session: %s\n", qPrintable(session.errorString()));
        return -1;
    }
    if (!startSessionSound(session)) {
        std::fprintf(stderr, "no sound server in the session\n");
        return -1;
    }
    QProcessEnvironment sdl;
    sdl.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("wayland"));
    sdl.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    const QString program = command.first();
    QProcess *toy = program == QLatin1String("plimzy") ? session.startPlimzy()
                                                       : session.start(program, command.mid(1), sdl);
    if (!toy)
        return -1;
    QElapsedTimer clock;
    clock.start();
    while (session.focusedApp().isEmpty() && clock.elapsed() < 20000)
        QThread::msleep(100);
    if (session.focusedApp().isEmpty()) {
        std::fprintf(stderr, "%s: no window got the focus: %s\n", qPrintable(program),
            toy->readAllStandardError().right(600).constData());
        return -1;
    }
    QThread::msleep(3000); // the start over, the update check's first tick gone by

    QString keys;
    for (int i = 0; i < KeysPerSecond * seconds; ++i)
        keys += QChar(u'a' + i % 26);
    const double before = cpuSeconds(toy->processId());
    const QMap<QString, double> threadsBefore = threadCpuSeconds(toy->processId());
    QElapsedTimer wall;
    wall.start();
    QProcess *typist = session.start(
        QStringLiteral("wtype"), { QStringLiteral("-d"), QString::number(1000 / KeysPerSecond), keys });
    if (!typist || !typist->waitForFinished(seconds * 3000 + 10000))
        return -1;
    const double after = cpuSeconds(toy->processId());
    const QMap<QString, double> threadsAfter = threadCpuSeconds(toy->processId());
    if (before < 0 || after < 0 || session.focusedApp().isEmpty()) {
        std::fprintf(stderr, "%s: its window did not last the mash\n", qPrintable(program));
        return -1;
    }
    const double elapsed = double(wall.elapsed()) / 1000.0;
    std::printf("%s: %.1f keys/s typed; by thread:", qPrintable(program), keys.size() / elapsed);
    for (auto it = threadsAfter.cbegin(); it != threadsAfter.cend(); ++it)
        std::printf(" %s %.1f %%", qPrintable(it.key()), 100 * (it.value() - threadsBefore.value(it.key())) / elapsed);
    std::printf("\n");
    return (after - before) / elapsed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    QStringList peer;
    for (int i = 3; i < argc; ++i)
        peer << QString::fromLocal8Bit(argv[i]);
    if (peer.isEmpty())
        peer = QStringList { QStringLiteral("/usr/games/bambam"), QStringLiteral("--wayland-ok") };
    const QList<QStringList> programs { { QStringLiteral("plimzy") }, peer };

    std::printf("sway, one 1280x800 output, load average %s\n", loadAverage().constData());
    std::vector<std::vector<double>> figures(programs.size());
    for (int run = 0; run < runs; ++run)
        for (int p = 0; p < programs.size(); ++p) {
            const double cpu = mashCpu(programs[p], seconds);
            std::printf("%s run %d: mashing CPU %.1f %%\n", qPrintable(programs[p].join(QLatin1Char(' '))),
                run + 1, cpu * 100);
            std::fflush(stdout);
            if (cpu >= 0)
                figures[p].push_back(cpu);
        }
    if (figures[0].empty() || figures[1].empty())
        return 1;
    const double toy = percentile(figures[0], 0.5);
    const double peerCpu = percentile(figures[1], 0.5);
    std::printf("median: toy %.1f %%, peer %.1f %%, ratio %.2f\n", toy * 100, peerCpu * 100, toy / peerCpu);
    std::printf("load average at the end %s\n", loadAverage().constData());
    return 0;
}
