// The real toy under Xvfb and openbox, heard through a private sound server's null sink, on
// PulseAudio and on PipeWire (WirePlumber and pipewire-pulse):
// - CPU of the toy while 600 random keys come at about 30 per second;
// - resident memory after start and its growth over those keys, at 1920x1080 and 3840x2160;
// - key press to sound onset on the sink's monitor (median, 95th percentile);
// - another output made the default, to the first sound heard there (and presses lost);
// - CPU of the idle toy with no sound server, and with one that stopped answering;
// - Alt+F4 to the process gone, 20 runs, each after a burst of mashing; and 5 runs where
//   the sound server stops answering (SIGSTOP) before Alt+F4.
//
// Sound onset: each key is sent straight through the XTEST extension from this process and
// followed by a round trip, so its moment is known to a fraction of a millisecond; presses
// are a second apart so that every sound stands alone.
// The monitor's samples are tied to the steady clock two ways: "arrival" takes the moment
// the recorder read the first loud sample (an upper bound: it adds the recorder's own delay
// of up to ~5 ms), "timeline" places each sample on the recording's timeline (see
// soundrecorder.h; can come out a few ms early where the sink renders ahead).
#include "percentile.h"
#include "processstats.h"
#include "randomkeys.h"
#include "soundrecorder.h"
#include "soundserver.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

using namespace std::chrono;
using Clock = SoundRecorder::Clock;

namespace {

const QString Title = QStringLiteral("BRISKEL - Plimzy");
const QString FirstOutput = QStringLiteral("plimzy_test");
const QString OtherOutput = QStringLiteral("plimzy_other");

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

// Presses and releases keys through the XTEST extension, as xdotool does, but from this
// process, so that the moment of each press is known. The extension's FakeInput request is
// sent by hand: the machine has no XTEST binding for XCB.
class FakeKeyboard
{
public:
    explicit FakeKeyboard(const QString &display)
        : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        xcb_query_extension_reply_t *xtest
            = xcb_query_extension_reply(m_connection, xcb_query_extension(m_connection, 5, "XTEST"), nullptr);
        if (xtest && xtest->present)
            m_opcode = xtest->major_opcode;
        free(xtest);
        const xcb_setup_t *setup = xcb_get_setup(m_connection);
        m_minKeycode = setup->min_keycode;
        xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(m_connection,
            xcb_get_keyboard_mapping(
                m_connection, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
            nullptr);
        if (map) {
            const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
            for (int i = 0; i < xcb_get_keyboard_mapping_keysyms_length(map); ++i)
                if (!m_keycodes.contains(syms[i]))
                    m_keycodes.insert(syms[i], quint8(m_minKeycode + i / map->keysyms_per_keycode));
        }
        free(map);
    }
    ~FakeKeyboard() { xcb_disconnect(m_connection); }

    bool isReady() const { return m_opcode != 0 && !m_keycodes.isEmpty(); }

    // Presses the keys in turn and holds them (a combination such as Alt+F4), then lets them
    // go; returns once the server has the last press.
    bool press(const QList<xcb_keysym_t> &keys)
    {
        QList<quint8> codes;
        for (const xcb_keysym_t key : keys)
            codes << m_keycodes.value(key);
        if (codes.contains(0))
            return false;
        for (const quint8 code : codes)
            fake(XCB_KEY_PRESS, code);
        sync();
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            fake(XCB_KEY_RELEASE, *it);
        xcb_flush(m_connection);
        return true;
    }

private:
    void fake(quint8 type, quint8 detail)
    {
        // FakeInput: type, detail, time 0 (now), the root window, no motion, device 0. XCB
        // fills in the opcodes and the length.
        struct
        {
            quint8 major, minor;
            quint16 length;
            quint8 type, detail;
            quint16 pad0;
            quint32 time, root, pad1, pad2;
            qint16 rootX, rootY;
            quint32 pad3;
            quint16 pad4;
            quint8 pad5, device;
        } body {};
        static_assert(sizeof(body) == 36);
        body.type = type;
        body.detail = detail;
        body.root = m_root;
        static xcb_extension_t extension { "XTEST", 0 };
        const xcb_protocol_request_t request { 2, &extension, 2 /* FakeInput */, 1 /* no reply */ };
        struct iovec parts[4] {};
        parts[2].iov_base = &body;
        parts[2].iov_len = sizeof(body);
        xcb_send_request(m_connection, 0, parts + 2, &request);
    }

    void sync() { free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    quint8 m_opcode = 0;
    quint8 m_minKeycode = 0;
    QHash<xcb_keysym_t, quint8> m_keycodes;
};

void memoryAndCpu(SoundServer &server, QSize screen, bool cpu)
{
    X11Session::Options options;
    options.screen = screen;
    X11Session x(options);
    SoundRecorder monitor(server, SoundServer::monitorOf(FirstOutput));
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

void onsetLatency(SoundServer &server, int presses)
{
    X11Session::Options options;
    options.screen = QSize(1920, 1080);
    X11Session x(options);
    SoundRecorder monitor(server, SoundServer::monitorOf(FirstOutput));
    QProcess *toy = x.isReady() && monitor.isRecording() ? startToy(x, monitor) : nullptr;
    if (!toy) {
        std::printf("latency: no session\n");
        return;
    }
    FakeKeyboard keyboard(x.display());
    if (!keyboard.isReady()) {
        std::printf("latency: no XTEST\n");
        return;
    }
    std::vector<double> arrival, timeline;
    int unheard = 0;
    for (int i = 0; i < presses; ++i) {
        monitor.listen(milliseconds(5));
        keyboard.press({ xcb_keysym_t(randomKeys(1).first().at(0).toLatin1()) });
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

void quitting(SoundServer &server, int runs, bool hungServer)
{
    X11Session::Options options;
    options.screen = QSize(1920, 1080);
    X11Session x(options);
    SoundRecorder monitor(server, SoundServer::monitorOf(FirstOutput));
    if (!x.isReady() || !monitor.isRecording())
        return;
    FakeKeyboard keyboard(x.display());
    if (!keyboard.isReady())
        return;
    std::vector<double> toGone;
    for (int run = 0; run < runs; ++run) {
        QProcess *toy = startToy(x, monitor);
        if (!toy)
            break;
        mash(x, monitor, 60); // two seconds of mashing, sounds still playing
        if (hungServer) {
            // The sound server stops answering in the middle of the play.
            server.hang();
            x.key({ "a", "b", "c" }, 30);
            x.click(300, 300);
        }
        if (toy->state() == QProcess::NotRunning) {
            std::printf("run %d: the toy ended before Alt+F4 (%s %d)\n", run + 1,
                toy->exitStatus() == QProcess::CrashExit ? "signal" : "exit code", toy->exitCode());
            x.stop(toy);
            if (hungServer)
                server.resume();
            continue;
        }
        constexpr xcb_keysym_t AltL = 0xffe9, F4 = 0xffc1;
        keyboard.press({ AltL, F4 });
        const auto sent = Clock::now();
        const bool gone = toy->waitForFinished(5000);
        const auto end = Clock::now();
        if (!gone)
            std::printf("run %d: still running 5 s after Alt+F4\n", run + 1);
        else if (toy->exitStatus() == QProcess::CrashExit || toy->exitCode() != 0)
            std::printf("run %d: ended abnormally (%s %d)\n", run + 1,
                toy->exitStatus() == QProcess::CrashExit ? "signal" : "exit code", toy->exitCode());
        toGone.push_back(duration<double, std::milli>(end - sent).count());
        x.stop(toy);
        if (hungServer)
            server.resume();
    }
    if (toGone.empty())
        return;
    QStringList each;
    for (const double ms : toGone)
        each << QString::number(ms, 'f', 1);
    std::printf("%sAlt+F4 to process gone over %zu runs: median %.1f ms, max %.1f ms (%s)\n",
        hungServer ? "with the sound server hung: " : "", toGone.size(), percentile(toGone, 0.5),
        percentile(toGone, 1.0), qPrintable(each.join(QStringLiteral(", "))));
}

// The toy plays on one output; another becomes the default, and a key is pressed at once
// (and again every 300 ms until a sound is heard there). The time runs from the moment the
// server says the new output is the default to the first sound on it.
void outputSwitch(SoundServer &server, int switches)
{
    X11Session::Options options;
    options.screen = QSize(1920, 1080);
    X11Session x(options);
    if (!server.addOutput(OtherOutput)) {
        std::printf("switch: %s\n", qPrintable(server.errorString()));
        return;
    }
    SoundRecorder first(server, SoundServer::monitorOf(FirstOutput));
    SoundRecorder other(server, SoundServer::monitorOf(OtherOutput));
    QProcess *toy = x.isReady() && first.isRecording() && other.isRecording() ? startToy(x, first) : nullptr;
    FakeKeyboard keyboard(x.display());
    if (!toy || !keyboard.isReady()) {
        std::printf("switch: no session\n");
        return;
    }
    std::vector<double> toSound;
    int lost = 0, never = 0;
    for (int i = 0; i < switches; ++i) {
        const bool toOther = i % 2 == 0;
        SoundRecorder &target = toOther ? other : first;
        SoundRecorder &former = toOther ? first : other;
        if (!server.setDefaultOutput(toOther ? OtherOutput : FirstOutput)) {
            std::printf("switch: %s\n", qPrintable(server.errorString()));
            break;
        }
        const auto changed = Clock::now();
        bool heard = false;
        for (int press = 0; press < 5 && !heard; ++press) {
            keyboard.press({ xcb_keysym_t(randomKeys(1).first().at(0).toLatin1()) });
            for (const auto until = Clock::now() + milliseconds(300); Clock::now() < until;) {
                target.listen(milliseconds(2));
                former.listen(milliseconds(2));
            }
            const auto bursts = target.bursts(changed);
            if (!bursts.isEmpty()) {
                toSound.push_back(duration<double, std::milli>(bursts.first().start - changed).count());
                heard = true;
            } else {
                ++lost;
            }
        }
        never += !heard;
        // The sound ends before the next change.
        for (const auto until = Clock::now() + milliseconds(1200); Clock::now() < until;) {
            target.listen(milliseconds(5));
            former.listen(milliseconds(5));
        }
    }
    if (!toSound.empty())
        std::printf(
            "default output changed to the first sound there over %zu changes: median %.1f ms, p95 %.1f ms; "
            "%d presses lost, %d changes never heard\n",
            toSound.size(), percentile(toSound, 0.5), percentile(toSound, 0.95), lost, never);
    else
        std::printf("default output changed: nothing heard on the new output in %d changes\n", switches);
    x.key(QStringLiteral("alt+F4"));
    toy->waitForFinished(5000);
    x.stop(toy);
    server.removeOutput(OtherOutput);
    server.setDefaultOutput(FirstOutput);
}

// CPU of the toy left alone for ten seconds: with no sound server at all (the server is
// stopped for it), or with one that stopped answering after a key and a click.
void idleCpu(SoundServer &server, bool hung)
{
    X11Session::Options options;
    options.screen = QSize(1920, 1080);
    X11Session x(options);
    if (!hung)
        server.stop();
    QProcess *toy = x.isReady() ? x.startPlimzy() : nullptr;
    if (!toy || !x.waitForFocus(Title, 20000)) {
        std::printf("idle: no session\n");
        return;
    }
    QThread::msleep(1000);
    x.key(QStringLiteral("a"));
    QThread::msleep(1500);
    if (hung) {
        server.hang();
        x.key(QStringLiteral("b"));
        x.click(300, 300);
    }
    QThread::msleep(2000); // the letters and the stamp go
    const qint64 pid = toy->processId();
    const double before = cpuSeconds(pid);
    const auto start = Clock::now();
    QThread::msleep(10000);
    const double used = cpuSeconds(pid) - before;
    const double wall = duration<double>(Clock::now() - start).count();
    std::printf("idle CPU %s over %.1f s: %.2f %% of a core (%.0f ms)\n",
        hung ? "with the sound server hung" : "with no sound server", wall, 100 * used / wall, used * 1000);
    x.key(QStringLiteral("alt+F4"));
    toy->waitForFinished(5000);
    x.stop(toy);
    if (hung)
        server.resume();
    else
        server.start();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Servers and parts named on the command line; all of them when none is.
    const QStringList servers { QStringLiteral("pulseaudio"), QStringLiteral("pipewire") };
    QStringList parts = app.arguments().mid(1);
    QList<SoundServer::Kind> kinds;
    if (parts.contains(servers[0]) || !parts.contains(servers[1]))
        kinds << SoundServer::Kind::PulseAudio;
    if (parts.contains(servers[1]) || !parts.contains(servers[0]))
        kinds << SoundServer::Kind::PipeWire;
    parts.removeIf([&](const QString &part) { return servers.contains(part); });
    auto part = [&](const char *name) { return parts.isEmpty() || parts.contains(QLatin1String(name)); };
    for (const SoundServer::Kind kind : kinds) {
        SoundServer server(kind, FirstOutput);
        if (!server.start()) {
            std::fprintf(stderr, "no sound server: %s\n", qPrintable(server.errorString()));
            return 1;
        }
        std::printf("--- %s\n", qPrintable(SoundServer::kindName(kind)));
        std::fflush(stdout);
        // The toy's sound goes to the private server.
        server.useForThisProcess();
        if (part("memory")) {
            memoryAndCpu(server, QSize(1920, 1080), true);
            memoryAndCpu(server, QSize(3840, 2160), false);
        }
        if (part("latency"))
            onsetLatency(server, 100);
        if (part("switch"))
            outputSwitch(server, 20);
        if (part("idle")) {
            idleCpu(server, false);
            idleCpu(server, true);
        }
        if (part("quit"))
            quitting(server, 20, false);
        if (part("hung"))
            quitting(server, 5, true);
        std::fflush(stdout);
    }
    return 0;
}
