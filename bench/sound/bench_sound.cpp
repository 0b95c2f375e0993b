// The real toy under Xvfb and openbox, heard through a private PulseAudio null sink:
// - CPU of the toy while 600 random keys come at about 30 per second;
// - resident memory after start and its growth over those keys, at 1920x1080 and 3840x2160;
// - key press to sound onset on the sink's monitor (median, 95th percentile);
// - Alt+F4 to the process gone, 20 runs, each after a burst of mashing.
//
// Sound onset: each key is sent by its own xdotool run, spaced a second apart so every sound
// stands alone; its moment is taken when xdotool returns (the key is with the X server then).
// The monitor's samples are tied to the steady clock two ways: "arrival" takes the moment
// the recorder read the first loud sample (an upper bound: it adds the recorder's own delay
// of up to ~5 ms), "timeline" places each sample on the recording's timeline (see
// soundrecorder.h; can come out a few ms early where the sink renders ahead).
#include "pulseserver.h"
#include "soundrecorder.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

using namespace std::chrono;
using Clock = SoundRecorder::Clock;

namespace {

const QString Title = QStringLiteral("BRISKEL - Plimzy");

long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// User plus system CPU time of the process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name, which ends with the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

QStringList randomKeys(int count)
{
    static const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString(keys.at(QRandomGenerator::global()->bounded(int(keys.size()))));
    return list;
}

// Sends the keys at about 30 per second while the recorder keeps reading, so its pipe never
// fills; returns the wall time it took.
double mash(X11Session &x, SoundRecorder &monitor, int count)
{
    const auto start = Clock::now();
    QProcess *xdotool = x.start(QStringLiteral("xdotool"),
        QStringList { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("33") }
            + randomKeys(count));
    if (!xdotool)
        return -1;
    while (!xdotool->waitForFinished(10))
        monitor.listen(milliseconds(20));
    x.stop(xdotool);
    return duration<double>(Clock::now() - start).count();
}

QProcess *startToy(X11Session &x, SoundRecorder &monitor)
{
    QProcess *toy = x.startPlimzy();
    if (!toy || !x.waitForFocus(Title, 20000))
        return nullptr;
    monitor.listen(milliseconds(2000)); // settle: the sound thread opens its stream
    return toy;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void memoryAndCpu(PulseServer &pulse, QSize screen, bool cpu)
{
    X11Session::Options options;
    options.screen = screen;
    X11Session x(options);
    SoundRecorder monitor(pulse, PulseServer::monitorName());
    if (!x.isReady() || !monitor.isRecording()) {
        std::printf("no session: %s %s\n", qPrintable(x.errorString()), qPrintable(monitor.errorString()));
        return;
    }
    QProcess *toy = startToy(x, monitor);
    if (!toy)
        return;
    const qint64 pid = toy->processId();
    const long before = residentKiB(pid);
    const double cpuBefore = cpuSeconds(pid);
    const double wall = mash(x, monitor, 600);
    const double cpuAfter = cpuSeconds(pid);
    monitor.listen(milliseconds(2000)); // the last letters go
    const long after = residentKiB(pid);
    std::printf("%dx%d: resident after start %.1f MB, after 600 keys %.1f MB (growth %+.1f MB)\n",
        screen.width(), screen.height(), before / 1024.0, after / 1024.0, (after - before) / 1024.0);
    if (cpu)
        std::printf("%dx%d: 600 keys in %.1f s (%.1f keys/s), CPU of the toy %.1f %% of a core\n",
            screen.width(), screen.height(), wall, 600 / wall, 100 * (cpuAfter - cpuBefore) / wall);
    x.key(QStringLiteral("alt+F4"));
    toy->waitForFinished(5000);
    x.stop(toy);
}

void onsetLatency(PulseServer &pulse, int presses)
{
    X11Session::Options options;
    options.screen = QSize(1920, 1080);
    X11Session x(options);
    SoundRecorder monitor(pulse, PulseServer::monitorName());
    QProcess *toy = x.isReady() && monitor.isRecording() ? startToy(x, monitor) : nullptr;
    if (!toy) {
        std::printf("latency: no session\n");
        return;
    }
    std::vector<double> arrival, timeline;
    int unheard = 0;
    for (int i = 0; i < presses; ++i) {
        const QString key = randomKeys(1).first();
        x.key(key);
        const auto sent = Clock::now();
        // Read in small steps and note when the first loud sample came in.
        Clock::time_point heardAt {};
        const auto until = sent + milliseconds(1000);
        while (Clock::now() < until) {
            monitor.listen(milliseconds(1));
            if (heardAt == Clock::time_point {} && !monitor.bursts(sent - milliseconds(100)).isEmpty())
                heardAt = Clock::now();
        }
        const auto heard = monitor.bursts(sent - milliseconds(100));
        if (heard.isEmpty()) {
            ++unheard;
            continue;
        }
        arrival.push_back(duration<double, std::milli>(heardAt - sent).count());
        timeline.push_back(duration<double, std::milli>(heard.first().start - sent).count());
    }
    if (!arrival.empty())
        std::printf("key to sound onset over %zu presses (%d unheard): arrival median %.1f ms, p95 %.1f ms; "
                    "timeline median %.1f ms, p95 %.1f ms\n",
            arrival.size(), unheard, percentile(arrival, 0.5), percentile(arrival, 0.95),
            percentile(timeline, 0.5), percentile(timeline, 0.95));
    x.key(QStringLiteral("alt+F4"));
    toy->waitForFinished(5000);
    x.stop(toy);
}

void quitting(PulseServer &pulse, int runs)
{
    X11Session::Options options;
    options.screen = QSize(1920, 1080);
    X11Session x(options);
    SoundRecorder monitor(pulse, PulseServer::monitorName());
    if (!x.isReady() || !monitor.isRecording())
        return;
    std::vector<double> sentToGone, doneToGone;
    for (int run = 0; run < runs; ++run) {
        QProcess *toy = startToy(x, monitor);
        if (!toy)
            break;
        mash(x, monitor, 60); // two seconds of mashing, sounds still playing
        const auto sent = Clock::now();
        x.key(QStringLiteral("alt+F4"));
        const auto done = Clock::now();
        const bool gone = toy->waitForFinished(5000);
        const auto end = Clock::now();
        if (!gone)
            std::printf("run %d: still running 5 s after Alt+F4\n", run + 1);
        sentToGone.push_back(duration<double, std::milli>(end - sent).count());
        doneToGone.push_back(duration<double, std::milli>(end - done).count());
        x.stop(toy);
    }
    if (sentToGone.empty())
        return;
    std::printf("Alt+F4 to process gone over %zu runs: from xdotool's start median %.1f ms, max %.1f ms; "
                "from its end median %.1f ms, max %.1f ms\n",
        sentToGone.size(), percentile(sentToGone, 0.5), percentile(sentToGone, 1.0),
        percentile(doneToGone, 0.5), percentile(doneToGone, 1.0));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    PulseServer pulse;
    if (!pulse.isReady()) {
        std::fprintf(stderr, "no sound server: %s\n", qPrintable(pulse.errorString()));
        return 1;
    }
    // The toy's sound goes to the private server.
    const QProcessEnvironment client = pulse.clientEnvironment();
    for (const QString &name : client.keys())
        qputenv(name.toLocal8Bit(), client.value(name).toLocal8Bit());

    const QStringList only = app.arguments().mid(1);
    auto wanted = [&](const char *part) { return only.isEmpty() || only.contains(QLatin1String(part)); };
    if (wanted("memory")) {
        memoryAndCpu(pulse, QSize(1920, 1080), true);
        memoryAndCpu(pulse, QSize(3840, 2160), false);
    }
    if (wanted("latency"))
        onsetLatency(pulse, 40);
    if (wanted("quit"))
        quitting(pulse, 20);
    std::fflush(stdout);
    return 0;
}
