// How long a key takes to reach the screen on Wayland: the toy beside another toddler keyboard
// toy, in one run, each a native client of headless sway (one 1280x800 output, software
// rendering) with a sound server of the session's own. The benchmark is a Wayland client of the
// session itself: keys come from its own virtual keyboard (one device, one US keymap uploaded
// once, as from a real keyboard), and the output's picture comes through the compositor's
// screen copy, each copy asked to wait for the next frame in which something changed. A press
// counts as shown at the first frame whose picture holds the new letter.
//
//     PLIMZY_BIN_DIR=build/bin bench_wayland_keytopixels [--presses N] [--pictures <folder>]
//         [<peer> [<argument>...]]
//
// Two rounds per program, turn about, each program in a fresh session: idle (a key every half
// second) and mashing (a key every 1/29 s, each sent once the one before has shown, so the
// rate drops only if the program falls behind). Presses default to 100 per round, the peer to
// /usr/games/bambam --wayland-ok (through SDL's Wayland driver). Before a round each program
// gets one key of its own, unmeasured: the peer leaves its greeting at its first key, and
// either program gets the keyboard's keymap with its first key from it. With --pictures, the
// first frame that showed a letter in each program's idle round is saved there as a PNG.
//
// What the figure includes: from the moment before the press is written to sway's socket, sway
// handing the key to the focused client, the program drawing its letter and committing it,
// sway waiting for its next output frame (the headless back end paces frames with a 60 Hz
// timer, so up to 16.7 ms of it is waiting for the frame), compositing it in software, and
// the screen copy: the copy of the output into the benchmark's shared memory and the event
// saying it is there. Beside it, "to the commit" is the same press timed to the moment sway
// committed that frame (the time stamp the copy carries), which leaves out the copy itself.
// What it does not include: a kernel input device and libinput (the virtual keyboard enters
// sway above them), a GPU, and a real display's scan-out and latency: the headless output is a
// buffer in memory, and on a real screen the picture is seen at best at the next vertical
// blank after the commit. It is the same path for both programs, so their difference and
// ratio are what the run is for.
//
// What counts as "the letter's pixels", as in the X11 benchmark: for the toy, sampled pixels
// (every second one each way) that were not in a letter colour in the last frame before the
// press and are now; for the peer, whose letters take any colour, sampled pixels that differ
// from that frame. Either way at least MinPixels of them. A frame sway committed before the
// press was sent (one still on its way when the key went out) cannot show the letter: it
// becomes the frame compared against.
//
// The peer is only run, never read for code: it is whatever toy Debian ships for the purpose.
#include "loadaverage.h"
#include "outputcopy.h"
#include "percentile.h"
#include "playpixels.h"
#include "sessionsound.h"
#include "virtualkeyboard.h"
#include "waylandsession.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>
#include <wayland-client.h>

namespace {

constexpr int MinPixels = 100; // sampled pixels, each standing for four
constexpr int TimeoutMs = 1000;
constexpr int KeysPerSecond = 29;

int64_t monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Sampled pixels in which `now` shows a new letter compared with `before`.
int newLetterPixels(const uint32_t *before, const uint32_t *now, const OutputCopy &screen, bool ourColours)
{
    int count = 0;
    for (int y = 0; y < screen.height(); y += 2) {
        const uint32_t *b = before + size_t(y) * size_t(screen.pixelsPerRow());
        const uint32_t *n = now + size_t(y) * size_t(screen.pixelsPerRow());
        for (int x = 0; x < screen.width(); x += 2) {
            if (ourColours)
                count += isLetterColour(n[x]) && !isLetterColour(b[x]);
            else
                count += (n[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
    }
    return count;
}

struct Round
{
    std::vector<double> shownMs; // press to the copy showing the letter, one per press shown
    std::vector<double> committedMs; // press to sway's commit of that frame
    std::vector<double> copyMs; // that commit to the copy in hand
    int missed = 0;
    double seconds = 0;
    bool failed = false;
};

// Follows the output's frames through two buffers: `before`, the last frame seen before the
// coming press, and the other, into which one copy always waits for the next change.
class FrameFollower
{
public:
    explicit FrameFollower(OutputCopy &screen)
        : m_screen(screen)
    {
    }
    // Takes the output as it is now and starts waiting for its next change.
    bool start()
    {
        m_screen.copy(m_before, false);
        if (m_screen.waitForFrame(TimeoutMs) != OutputCopy::Result::Ready)
            return false;
        askNext();
        return true;
    }
    // Waits up to `timeoutMs` for a changed frame; false when none came.
    bool waitForFrame(int timeoutMs, bool *failed)
    {
        const OutputCopy::Result result = m_screen.waitForFrame(std::max(0, timeoutMs));
        *failed = result == OutputCopy::Result::Failed;
        return result == OutputCopy::Result::Ready;
    }
    // The frame just copied becomes the one compared against; one not kept is overwritten by
    // the next copy.
    void keep() { m_before = 1 - m_before; }
    void askNext() { m_screen.copy(1 - m_before, true); }
    const uint32_t *before() const { return m_screen.pixels(m_before); }
    const uint32_t *latest() const { return m_screen.pixels(1 - m_before); }
    QImage latestImage() const { return m_screen.image(1 - m_before); }

private:
    OutputCopy &m_screen;
    int m_before = 0;
};

// `presses` keys, a..z in turn, one every `periodMs` at most; each timed from its press to
// its letter in a copy of the output.
Round measureRound(OutputCopy &screen, VirtualKeyboard &keyboard, int presses, int periodMs, bool ourColours,
    QImage *picture)
{
    Round round;
    FrameFollower frames(screen);
    if (!frames.start()) {
        round.failed = true;
        return round;
    }
    bool failed = false;
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < presses && !failed; ++i) {
        // Until the key is due, every change on the screen is what the letter is compared with.
        const qint64 dueMs = qint64(i) * periodMs;
        while (wall.elapsed() < dueMs && !failed)
            if (frames.waitForFrame(int(dueMs - wall.elapsed()), &failed)) {
                frames.keep();
                frames.askNext();
            }
        const int code = WaylandSession::evdevCode(QString(QChar(u'a' + i % 26)));
        // Timed from just before the press is written: on a loaded machine the write itself can
        // take long enough for sway to show the letter before it returns, and a frame committed
        // before the time taken would then be kept as the one to compare against.
        const int64_t pressNs = monotonicNs();
        keyboard.press(code);
        keyboard.release(code);
        bool shown = false;
        int64_t leftNs = 0;
        while (!shown && !failed && (leftNs = pressNs + int64_t(TimeoutMs) * 1000000 - monotonicNs()) > 0) {
            if (!frames.waitForFrame(int(leftNs / 1000000) + 1, &failed))
                continue;
            const int64_t receivedNs = monotonicNs();
            if (screen.committedNs() < pressNs) {
                frames.keep();
            } else if (newLetterPixels(frames.before(), frames.latest(), screen, ourColours) >= MinPixels) {
                shown = true;
                round.shownMs.push_back(double(receivedNs - pressNs) / 1e6);
                round.committedMs.push_back(double(screen.committedNs() - pressNs) / 1e6);
                round.copyMs.push_back(double(receivedNs - screen.committedNs()) / 1e6);
                if (picture && picture->isNull())
                    *picture = frames.latestImage();
                frames.keep();
            }
            frames.askNext();
        }
        if (!shown)
            ++round.missed;
    }
    round.failed = failed;
    round.seconds = double(wall.nsecsElapsed()) / 1e9;
    return round;
}

void printRound(const QString &program, const char *what, const Round &r, int presses)
{
    std::printf("%s %s: median %.1f ms, p95 %.1f ms, max %.1f ms; to the commit median %.1f ms, p95 %.1f ms; "
                "the copy median %.1f ms; %d of %d shown, %.1f keys/s\n",
        qPrintable(program), what, percentile(r.shownMs, 0.5), percentile(r.shownMs, 0.95),
        percentile(r.shownMs, 1.0), percentile(r.committedMs, 0.5), percentile(r.committedMs, 0.95),
        percentile(r.copyMs, 0.5), int(r.shownMs.size()), presses, double(presses) / r.seconds);
    std::fflush(stdout);
}

// One round of one program in a session of its own; `failed` set when it could not be run.
Round runRound(const QStringList &command, int presses, int periodMs, bool ourColours, QImage *picture)
{
    Round none;
    none.failed = true;
    const QString program = command.first();
    WaylandSession session;
    if (!session.isReady()) {
        std::fprintf(stderr, "no sway session: %s\n", qPrintable(session.errorString()));
        return none;
    }
    if (!startSessionSound(session)) {
        std::fprintf(stderr, "no sound server in the session\n");
        return none;
    }
    const QProcessEnvironment environment = session.environment();
    const QString socket = QDir(environment.value(QStringLiteral("XDG_RUNTIME_DIR")))
                               .filePath(environment.value(QStringLiteral("WAYLAND_DISPLAY")));
    wl_display *display = wl_display_connect(QFile::encodeName(socket).constData());
    if (!display) {
        std::fprintf(stderr, "could not connect to sway at %s\n", qPrintable(socket));
        return none;
    }
    Round round = none;
    {
        VirtualKeyboard keyboard(display);
        OutputCopy screen(display, 2);
        if (!keyboard.isValid() || !screen.isValid()) {
            std::fprintf(
                stderr, "%s%s\n", qPrintable(keyboard.errorString()), qPrintable(screen.errorString()));
        } else {
            QProcessEnvironment sdl;
            sdl.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("wayland"));
            sdl.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("pulseaudio"));
            QProcess *toy = program == QLatin1String("plimzy") ? session.startPlimzy()
                                                               : session.start(program, command.mid(1), sdl);
            QElapsedTimer clock;
            clock.start();
            while (toy && session.focusedApp().isEmpty() && clock.elapsed() < 20000)
                QThread::msleep(100);
            if (!toy || session.focusedApp().isEmpty()) {
                std::fprintf(stderr, "%s: no window got the focus\n", qPrintable(program));
            } else {
                QThread::msleep(2000); // the start over, the update check's first tick gone by
                const int first = WaylandSession::evdevCode(QStringLiteral("z"));
                keyboard.press(first);
                keyboard.release(first);
                QThread::msleep(1000);
                round = measureRound(screen, keyboard, presses, periodMs, ourColours, picture);
                if (session.focusedApp().isEmpty()) {
                    std::fprintf(stderr, "%s: its window did not last the round\n", qPrintable(program));
                    round.failed = true;
                }
            }
        }
    }
    wl_display_disconnect(display);
    return round;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Key to pixels on headless sway, the toy beside a peer."));
    parser.addHelpOption();
    const QCommandLineOption pressesOption(QStringLiteral("presses"), QStringLiteral("Presses per round."),
        QStringLiteral("n"), QStringLiteral("100"));
    const QCommandLineOption picturesOption(QStringLiteral("pictures"),
        QStringLiteral("Folder for each program's first frame showing a letter."), QStringLiteral("folder"));
    parser.addOptions({ pressesOption, picturesOption });
    parser.addPositionalArgument(QStringLiteral("peer"), QStringLiteral("The peer and its arguments."));
    parser.process(app);
    const int presses = std::max(10, parser.value(pressesOption).toInt());
    QStringList peer = parser.positionalArguments();
    if (peer.isEmpty())
        peer = QStringList { QStringLiteral("/usr/games/bambam"), QStringLiteral("--wayland-ok") };
    const QList<QStringList> programs { { QStringLiteral("plimzy") }, peer };
    const int peerIndex = 1;

    std::printf("sway, headless, one 1280x800 output; load average %s\n", loadAverage().constData());
    struct Mode
    {
        const char *name;
        int periodMs;
    };
    const Mode modes[] = { { "idle", 500 }, { "mashing", 1000 / KeysPerSecond } };
    bool allMeasured = true;
    for (const Mode &mode : modes) {
        std::vector<double> p95(programs.size(), -1);
        for (int p = 0; p < programs.size(); ++p) {
            const QString name = programs[p].join(QLatin1Char(' '));
            QImage picture;
            const bool wantPicture = parser.isSet(picturesOption) && mode.periodMs == modes[0].periodMs;
            const Round r = runRound(
                programs[p], presses, mode.periodMs, p != peerIndex, wantPicture ? &picture : nullptr);
            if (r.failed) {
                std::printf("%s %s: not measured\n", qPrintable(name), mode.name);
                allMeasured = false;
                continue;
            }
            printRound(name, mode.name, r, presses);
            p95[size_t(p)] = percentile(r.shownMs, 0.95);
            if (!picture.isNull()) {
                const QString file
                    = QDir(parser.value(picturesOption))
                          .filePath(QFileInfo(programs[p].first()).fileName() + QStringLiteral(".png"));
                if (!picture.save(file))
                    std::fprintf(stderr, "could not save %s\n", qPrintable(file));
            }
        }
        if (p95[0] > 0 && p95[peerIndex] > 0)
            std::printf("%s: the toy's p95 is %.2fx the peer's\n", mode.name, p95[0] / p95[peerIndex]);
    }
    std::printf("load average at the end %s\n", loadAverage().constData());
    return allMeasured ? 0 : 1;
}
