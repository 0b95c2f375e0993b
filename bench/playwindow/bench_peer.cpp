// The toy beside another toddler keyboard toy, in one run, under Xvfb (1920x1080) and openbox
// with a private sound server: for each program, medians of a few starts of
//   - start: from starting the process to its first viewable window,
//   - memory: resident set two seconds after that window appeared,
//   - mashing: CPU time used while keys come at 29 a second for ten seconds, as a share of one
//     core.
//
//     bench_peer <plimzy> [<peer program> [<runs> [<mashing seconds>]]]
//
// The peer defaults to /usr/games/bambam, runs to 3, mashing to 10 s (0 measures no mashing).
//
// The peer is only run, never read: it is whatever toy Debian ships for the same purpose.
#include "pulseserver.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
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
    double startMs = -1, rssMb = -1, mashCpu = -1;
};

// Top-level windows of the screen that are viewable: openbox's frames, one per client window.
std::vector<xcb_window_t> viewableTopLevels(xcb_connection_t *c, xcb_window_t root)
{
    std::vector<xcb_window_t> viewable;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return viewable;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const int count = xcb_query_tree_children_length(tree);
    std::vector<xcb_get_window_attributes_cookie_t> cookies;
    for (int i = 0; i < count; ++i)
        cookies.push_back(xcb_get_window_attributes(c, children[i]));
    for (int i = 0; i < count; ++i) {
        xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, cookies[i], nullptr);
        if (a && a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect)
            viewable.push_back(children[i]);
        free(a);
    }
    free(tree);
    return viewable;
}

// utime + stime of a process and all its threads, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of stat(5), counted here from field 3.
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

Figures measure(
    X11Session &x, xcb_connection_t *c, xcb_window_t root, const QString &program, int mashSeconds)
{
    const std::vector<xcb_window_t> before = viewableTopLevels(c, root);
    QElapsedTimer clock;
    clock.start();
    QProcess *toy = x.start(program);
    if (!toy)
        return {};
    Figures figures;
    while (clock.elapsed() < 20000) {
        const std::vector<xcb_window_t> now = viewableTopLevels(c, root);
        if (std::any_of(now.begin(), now.end(),
                [&](xcb_window_t w) { return std::find(before.begin(), before.end(), w) == before.end(); })) {
            figures.startMs = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        QThread::usleep(500);
    }
    QThread::msleep(2000);
    figures.rssMb = residentMb(toy->processId());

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
    x.xdotool({ "type", "--delay", QString::number(1000 / KeysPerSecond), keys }, 60000);
    const double cpuAfter = cpuSeconds(toy->processId());
    figures.mashCpu = (cpuAfter - cpuBefore) / (double(wall.elapsed()) / 1000.0);
    x.stop(toy);
    QThread::msleep(500);
    return figures;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

Figures medians(const std::vector<Figures> &runs)
{
    std::vector<double> start, rss, cpu;
    for (const Figures &f : runs) {
        start.push_back(f.startMs);
        rss.push_back(f.rssMb);
        cpu.push_back(f.mashCpu);
    }
    return { median(start), median(rss), median(cpu) };
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_peer <plimzy> [<peer program>]\n");
        return 2;
    }
    const QStringList programs { QString::fromLocal8Bit(argv[1]),
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/usr/games/bambam") };

    PulseServer pulse;
    if (!pulse.isReady()) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(pulse.errorString()));
        return 1;
    }
    pulse.useForThisProcess();
    X11Session::Options options;
    options.screen = QSize(1920, 1080);
    X11Session x(options);
    if (!x.isReady()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(x.errorString()));
        return 1;
    }
    qputenv("DISPLAY", x.display().toLocal8Bit());
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const int mashSeconds = argc > 4 ? std::atoi(argv[4]) : 10;
    // Turn about, so that neither program always starts with warm caches.
    std::vector<std::vector<Figures>> figures(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (int p = 0; p < programs.size(); ++p) {
            const Figures f = measure(x, c, root, programs[p], mashSeconds);
            std::printf("%s run %d: start %.0f ms, resident %.1f MB, mashing CPU %.1f %%\n",
                qPrintable(programs[p]), run + 1, f.startMs, f.rssMb, f.mashCpu * 100);
            std::fflush(stdout);
            figures[p].push_back(f);
        }
    }
    const Figures ours = medians(figures[0]);
    const Figures peer = medians(figures[1]);
    for (int p = 0; p < programs.size(); ++p) {
        const Figures m = p == 0 ? ours : peer;
        std::printf("median %s: start %.0f ms, resident %.1f MB, mashing CPU %.1f %%\n",
            qPrintable(programs[p]), m.startMs, m.rssMb, m.mashCpu * 100);
    }
    std::printf("ratios (ours / peer's): start %.2f, resident %.2f, mashing CPU %.2f\n",
        ours.startMs / peer.startMs, ours.rssMb / peer.rssMb, ours.mashCpu / peer.mashCpu);
    xcb_disconnect(c);
    return 0;
}
