// Start-up on a Wayland desktop, beside the peer in the same run: for each program, medians of
// a few starts of
//   - first frame: from starting the process to the first picture it hands the compositor (the
//     first wl_surface.attach of a buffer, timed by the client's own protocol log),
//   - memory: resident set four seconds after the start.
// Each run is a fresh headless session (sway, or gnome-shell in a D-Bus session of its own)
// with a sound server, in which the programs take their turns.
//
//     PLIMZY_BIN_DIR=build/bin bench_wayland_startup [sway|gnome-shell [<runs> [<peer> [<argument>...]]]]
//
// Runs default to 3, the peer to /usr/games/bambam --wayland-ok as a native Wayland client
// through SDL. Beside the toy, the same toy with Qt's own choice of GL driver
// (QT_WAYLAND_DISABLE_WINDOWDECORATION=0: Qt loads its EGL integration, as the toy did before
// it kept the GL driver out).
//
// The peer is only run, never read: it is whatever toy Debian ships for the same purpose.
#include "loadaverage.h"
#include "percentile.h"
#include "processstats.h"
#include "sessionsound.h"
#include "waylandsession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

struct Program
{
    QString label;
    QStringList command; // "plimzy" alone: the toy from PLIMZY_BIN_DIR
    QProcessEnvironment environment;
};

struct Figures
{
    double firstFrameMs = -1, rssMb = -1;
};

// The wall clock as libwayland prints it in WAYLAND_DEBUG lines: microseconds, kept in 32 bits.
quint32 protocolClockNow()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return quint32(quint64(now.tv_sec) * 1000000u + quint64(now.tv_nsec) / 1000u);
}

const QRegularExpression FirstAttach(
    QStringLiteral(R"(\[\s*(\d+)\.(\d{3})\]\s+-> wl_surface@\d+\.attach\(wl_buffer@)"));

Figures measure(WaylandSession &session, const Program &program)
{
    QProcessEnvironment environment = program.environment;
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    const quint32 started = protocolClockNow();
    QElapsedTimer clock;
    clock.start();
    QProcess *process = program.command.first() == QLatin1String("plimzy")
        ? session.startPlimzy(environment)
        : session.start(program.command.first(), program.command.mid(1), environment);
    if (!process)
        return {};
    Figures figures;
    QByteArray log;
    while (clock.elapsed() < 4000 && process->state() == QProcess::Running) {
        process->waitForReadyRead(50);
        // Only the lines before the first picture matter; the rest is read to keep the pipe open.
        const QByteArray more = process->readAllStandardError();
        if (figures.firstFrameMs >= 0)
            continue;
        log += more;
        const QRegularExpressionMatch match = FirstAttach.match(QString::fromLatin1(log));
        if (match.hasMatch()) {
            const quint32 attached = match.captured(1).toUInt() * 1000u + match.captured(2).toUInt();
            figures.firstFrameMs = double(quint32(attached - started)) / 1000.0;
        }
    }
    figures.rssMb = residentMb(process->processId());
    session.stop(process);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString desktop = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sway");
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QStringList peer;
    for (int i = 3; i < argc; ++i)
        peer << QString::fromLocal8Bit(argv[i]);
    if (peer.isEmpty())
        peer = QStringList { QStringLiteral("/usr/games/bambam"), QStringLiteral("--wayland-ok") };
    const auto compositor = desktop == QLatin1String("gnome-shell") ? WaylandSession::Compositor::GnomeShell
                                                                    : WaylandSession::Compositor::Sway;

    QProcessEnvironment qtDefault;
    qtDefault.insert(QStringLiteral("QT_WAYLAND_DISABLE_WINDOWDECORATION"), QStringLiteral("0"));
    QProcessEnvironment sdl;
    sdl.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("wayland"));
    sdl.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
    const QList<Program> programs {
        { QStringLiteral("plimzy"), { QStringLiteral("plimzy") }, {} },
        { QStringLiteral("plimzy, Qt's GL default"), { QStringLiteral("plimzy") }, qtDefault },
        { peer.join(QLatin1Char(' ')), peer, sdl },
    };

    std::printf("%s, one 1280x800 output, load average %s\n", qPrintable(desktop), loadAverage().constData());
    std::vector<std::vector<double>> frames(programs.size()), memory(programs.size());
    for (int run = 0; run < runs; ++run) {
        WaylandSession session(compositor);
        if (!session.isReady() || !startSessionSound(session)) {
            std::fprintf(stderr, "run %d: no session: %s\n", run + 1, qPrintable(session.errorString()));
            continue;
        }
        for (int p = 0; p < programs.size(); ++p) {
            const Figures figures = measure(session, programs[p]);
            std::printf("%s run %d: first frame %.0f ms, resident %.1f MB\n", qPrintable(programs[p].label),
                run + 1, figures.firstFrameMs, figures.rssMb);
            std::fflush(stdout);
            if (figures.firstFrameMs >= 0)
                frames[p].push_back(figures.firstFrameMs);
            if (figures.rssMb >= 0)
                memory[p].push_back(figures.rssMb);
            QThread::msleep(500);
        }
    }
    for (int p = 0; p < programs.size(); ++p) {
        if (frames[p].empty() || memory[p].empty())
            continue;
        std::printf("median %s: first frame %.0f ms, resident %.1f MB\n", qPrintable(programs[p].label),
            percentile(frames[p], 0.5), percentile(memory[p], 0.5));
    }
    std::printf("load average at the end %s\n", loadAverage().constData());
    return 0;
}
