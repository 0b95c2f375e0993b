// The toy beside another toddler keyboard toy, in one run, under Xvfb and openbox with a
// private sound server: for each program, medians of a few starts of
//   - start: from starting the process to its first viewable window, and to the first frame
//     painted in it (the middle of the screen no longer shows what it showed before),
//   - memory: resident set half a second after that window appeared (the start done, no timer
//     of the toy's has fired yet) and two seconds after (the toy's update check, which starts
//     at its first one-second tick, under way or done),
//   - mashing: CPU time used while keys come at 29 a second for ten seconds, as a share of one
//     core.
//
//     bench_peer <plimzy> [<peer program> [<runs> [<mashing seconds> [<screens> [<other toy>...]]]]]
//
// The peer defaults to /usr/games/bambam, runs to 3, mashing to 10 s (0 measures no mashing),
// screens to 1: the server's screen is that many 1920x1080 monitors side by side. Other toys
// (another build of Plimzy, say the one before a change) take their turns in the same run, so
// their figures and the toy's come from the same machine at the same load.
//
// The peer is only run, never read: it is whatever toy Debian ships for the same purpose.
#include "loadaverage.h"
#include "percentile.h"
#include "processstats.h"
#include "pulseserver.h"
#include "viewablewindows.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr int KeysPerSecond = 29;

struct Figures
{
    double startMs = -1, paintedMs = -1, rssMb = -1, rssLaterMb = -1, mashCpu = -1, keysPerSecond = -1;
};

Figures measure(
    X11Session &x, xcb_connection_t *c, xcb_window_t root, const QString &program, int mashSeconds)
{
    const std::vector<xcb_window_t> before = viewableTopLevels(c, root);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QPoint middle(screen->width_in_pixels / 2, screen->height_in_pixels / 2);
    const quint32 unpainted = pixelAt(c, root, middle.x(), middle.y());
    QElapsedTimer clock;
    clock.start();
    QProcess *toy = x.start(program);
    if (!toy)
        return {};
    Figures figures;
    if (const qint64 shown = waitForNewTopLevel(c, root, before, clock, 20000); shown >= 0)
        figures.startMs = double(shown) / 1e6;
    while (figures.startMs >= 0 && clock.elapsed() < 20000) {
        if (pixelAt(c, root, middle.x(), middle.y()) != unpainted) {
            figures.paintedMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    QThread::msleep(500);
    figures.rssMb = residentMb(toy->processId());
    QThread::msleep(1500);
    figures.rssLaterMb = residentMb(toy->processId());

    if (mashSeconds <= 0) {
        x.stop(toy);
        QThread::msleep(500);
        return figures;
    }
    QString keys;
    for (int i = 0; i < KeysPerSecond * mashSeconds; ++i)
        keys += QChar(u'a' + i % 26);
    const double cpuBefore = cpuSeconds(toy->processId());
    QElapsedTimer wall;
    wall.start();
    // xdotool's type waits only half its delay per character: asked for 1000/29 ms, it types
    // some 52 keys a second. Asked for twice that, it comes close to the rate wanted, and the
    // rate it really typed at is reported beside the figures.
    x.xdotool({ "type", "--delay", QString::number(2000 / KeysPerSecond), keys }, 60000);
    const double cpuAfter = cpuSeconds(toy->processId());
    const double seconds = double(wall.elapsed()) / 1000.0;
    figures.mashCpu = (cpuAfter - cpuBefore) / seconds;
    figures.keysPerSecond = keys.size() / seconds;
    x.stop(toy);
    QThread::msleep(500);
    return figures;
}

Figures medians(const std::vector<Figures> &runs)
{
    std::vector<double> start, painted, rss, rssLater, cpu;
    for (const Figures &f : runs) {
        start.push_back(f.startMs);
        painted.push_back(f.paintedMs);
        rss.push_back(f.rssMb);
        rssLater.push_back(f.rssLaterMb);
        cpu.push_back(f.mashCpu);
    }
    return { percentile(start, 0.5), percentile(painted, 0.5), percentile(rss, 0.5),
        percentile(rssLater, 0.5), percentile(cpu, 0.5) };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_peer <plimzy> [<peer program>]\n");
        return 2;
    }
    QStringList programs { QString::fromLocal8Bit(argv[1]),
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/usr/games/bambam") };
    for (int i = 6; i < argc; ++i)
        programs << QString::fromLocal8Bit(argv[i]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const int mashSeconds = argc > 4 ? std::atoi(argv[4]) : 10;
    const int screens = argc > 5 ? std::max(1, std::atoi(argv[5])) : 1;

    PulseServer pulse;
    if (!pulse.isReady()) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(pulse.errorString()));
        return 1;
    }
    pulse.useForThisProcess();
    X11Session::Options options;
    options.screen = QSize(1920 * screens, 1080);
    for (int i = 0; screens > 1 && i < screens; ++i)
        options.monitors.append({ QStringLiteral("bench%1").arg(i), QRect(1920 * i, 0, 1920, 1080) });
    X11Session x(options);
    if (!x.isReady()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(x.errorString()));
        return 1;
    }
    qputenv("DISPLAY", x.display().toLocal8Bit());
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    std::printf("%d screen(s) of 1920x1080, load average %s\n", screens, loadAverage().constData());
    // Turn about, so that neither program always starts with warm caches.
    std::vector<std::vector<Figures>> figures(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs.size(); ++p) {
            const Figures f = measure(x, c, root, programs[p], mashSeconds);
            std::printf("%s run %d: start %.0f ms (painted %.0f ms), resident %.1f MB (%.1f MB at 2 s), "
                        "mashing CPU %.1f %% (%.1f keys/s)\n",
                qPrintable(programs[p]), run + 1, f.startMs, f.paintedMs, f.rssMb, f.rssLaterMb,
                f.mashCpu * 100, f.keysPerSecond);
            std::fflush(stdout);
            figures[p].push_back(f);
        }
    }
    const Figures peer = medians(figures[1]);
    for (int p = 0; p < programs.size(); ++p) {
        const Figures m = medians(figures[p]);
        std::printf("median %s: start %.0f ms (painted %.0f ms), resident %.1f MB (%.1f MB at 2 s), mashing "
                    "CPU %.1f %%\n",
            qPrintable(programs[p]), m.startMs, m.paintedMs, m.rssMb, m.rssLaterMb, m.mashCpu * 100);
        if (p != 1)
            std::printf(
                "  ratios to the peer's: start %.2f (painted %.2f), resident %.2f, mashing CPU %.2f\n",
                m.startMs / peer.startMs, m.paintedMs / peer.paintedMs, m.rssMb / peer.rssMb,
                m.mashCpu / peer.mashCpu);
    }
    std::printf("load average at the end %s\n", loadAverage().constData());
    xcb_disconnect(c);
    return 0;
}
