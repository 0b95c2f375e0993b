// How long a key takes to reach the screen: the toy beside another toddler keyboard toy, in
// one run, under Xvfb (1920x1080) and openbox with a private sound server. Each key is pressed
// and released through XTEST; from the press on, the whole screen is copied out of the server
// through MIT-SHM again and again until the new letter's pixels are there. Under Xvfb that copy
// is the framebuffer itself: no compositor sits between the program's drawing and what the copy
// shows.
//
//     bench_keytopixels <plimzy> [<peer program> [<presses> [<other toy>...]]]
//
// Two rounds per program, turn about: idle (a key every half second, the program quiet when it
// comes) and mashing (a key every 1/29 s, each sent once the one before has shown, so the rate
// drops only if the program falls behind). The peer defaults to /usr/games/bambam, presses to
// 100 per round. Other toys (another build of Plimzy, say the one before a change) take their
// turns in the same run.
//
// What counts as "the letter's pixels": for the toy, sampled pixels (every second one each
// way) that were not in a letter colour before the press and are now; its letters of a second
// ago vanishing meanwhile never add such pixels. For the peer, whose letters take any colour
// and stay until it clears the screen, sampled pixels that differ from before the press. Either
// way at least MinPixels of them, about a tenth of a letter's body.
//
// The peer is only run, never read for code: it is whatever toy Debian ships for the purpose.
#include "loadaverage.h"
#include "percentile.h"
#include "playpixels.h"
#include "pulseserver.h"
#include "viewablewindows.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <vector>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

constexpr int MinPixels = 100; // sampled pixels, each standing for four
constexpr int TimeoutMs = 1000;

// The root window's pixels, copied through a shared memory segment.
class ScreenCopy
{
public:
    ScreenCopy(xcb_connection_t *c, xcb_screen_t *screen)
        : m_c(c)
        , m_root(screen->root)
        , m_width(screen->width_in_pixels)
        , m_height(screen->height_in_pixels)
    {
        const size_t bytes = size_t(m_width) * m_height * 4;
        m_id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (m_id < 0)
            return;
        void *mapped = shmat(m_id, nullptr, SHM_RDONLY);
        m_seg = xcb_generate_id(c);
        // The server writes the pictures, so it attaches the segment writable.
        xcb_generic_error_t *error = xcb_request_check(c, xcb_shm_attach_checked(c, m_seg, quint32(m_id), 0));
        shmctl(m_id, IPC_RMID, nullptr); // gone once both sides detach
        if (mapped != reinterpret_cast<void *>(-1) && !error)
            m_pixels = static_cast<const quint32 *>(mapped);
        else if (mapped != reinterpret_cast<void *>(-1))
            shmdt(mapped);
        free(error);
    }
    ~ScreenCopy()
    {
        if (m_pixels) {
            xcb_shm_detach(m_c, m_seg);
            xcb_flush(m_c);
            shmdt(m_pixels);
        }
    }
    bool isValid() const { return m_pixels != nullptr; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Copies the screen now; the pixels stay until the next call.
    bool grab()
    {
        xcb_shm_get_image_reply_t *r = xcb_shm_get_image_reply(m_c,
            xcb_shm_get_image(m_c, m_root, 0, 0, quint16(m_width), quint16(m_height), ~0u,
                XCB_IMAGE_FORMAT_Z_PIXMAP, m_seg, 0),
            nullptr);
        free(r);
        return r != nullptr;
    }
    const quint32 *pixels() const { return m_pixels; }

private:
    xcb_connection_t *m_c;
    xcb_window_t m_root;
    int m_width, m_height;
    int m_id = -1;
    const quint32 *m_pixels = nullptr;
    xcb_shm_seg_t m_seg = 0;
};

// Sampled pixels in which `now` shows a new letter compared with `before`.
int newLetterPixels(const quint32 *before, const quint32 *now, int width, int height, bool ourColours)
{
    int count = 0;
    for (int y = 0; y < height; y += 2) {
        const quint32 *b = before + size_t(y) * width;
        const quint32 *n = now + size_t(y) * width;
        for (int x = 0; x < width; x += 2) {
            if (ourColours)
                count += isLetterColour(n[x]) && !isLetterColour(b[x]);
            else
                count += (n[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
    }
    return count;
}

xcb_keycode_t keycodeOf(xcb_connection_t *c, xcb_keysym_t keysym)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, xcb_keycode_t(first), quint8(count)), nullptr);
    xcb_keycode_t found = 0;
    if (map) {
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count && !found; ++k)
            if (syms[k * map->keysyms_per_keycode] == keysym)
                found = xcb_keycode_t(first + k);
        free(map);
    }
    return found;
}

void tap(xcb_connection_t *c, xcb_window_t root, xcb_keycode_t key)
{
    xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, root, 0, 0, 0);
    xcb_flush(c);
}

struct Round
{
    std::vector<double> ms; // one per press that showed
    int missed = 0;
    double seconds = 0;
};

// `presses` keys, a..z in turn, one every `periodMs` at most; each timed from its press to its
// letter on the screen.
Round measureRound(xcb_connection_t *c, xcb_window_t root, ScreenCopy &screen,
    const std::vector<xcb_keycode_t> &keys, int presses, int periodMs, bool ourColours)
{
    const int w = screen.width(), h = screen.height();
    std::vector<quint32> before(size_t(w) * h);
    Round round;
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < presses; ++i) {
        const qint64 due = qint64(i) * periodMs * 1000000;
        while (wall.nsecsElapsed() < due)
            QThread::usleep(200);
        screen.grab();
        std::copy(screen.pixels(), screen.pixels() + before.size(), before.begin());
        QElapsedTimer clock;
        clock.start();
        tap(c, root, keys[size_t(i) % keys.size()]);
        bool shown = false;
        while (!shown && clock.elapsed() < TimeoutMs) {
            screen.grab();
            shown = newLetterPixels(before.data(), screen.pixels(), w, h, ourColours) >= MinPixels;
        }
        if (shown)
            round.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        else
            ++round.missed;
    }
    round.seconds = double(wall.nsecsElapsed()) / 1e9;
    return round;
}

void printRound(const QString &program, const char *what, const Round &r, int presses)
{
    std::printf("%s %s: median %.1f ms, p95 %.1f ms, max %.1f ms, %d of %d shown, %.1f keys/s\n",
        qPrintable(program), what, percentile(r.ms, 0.5), percentile(r.ms, 0.95), percentile(r.ms, 1.0),
        int(r.ms.size()), presses, double(presses) / r.seconds);
    std::fflush(stdout);
}

// How long one look at the screen takes: the resolution of every figure above.
double grabMs(ScreenCopy &screen)
{
    std::vector<quint32> before(size_t(screen.width()) * screen.height());
    std::vector<double> ms;
    for (int i = 0; i < 50; ++i) {
        QElapsedTimer clock;
        clock.start();
        screen.grab();
        newLetterPixels(before.data(), screen.pixels(), screen.width(), screen.height(), true);
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return percentile(ms, 0.5);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_keytopixels <plimzy> [<peer program> [<presses>]]\n");
        return 2;
    }
    QStringList programs { QString::fromLocal8Bit(argv[1]),
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/usr/games/bambam") };
    const int presses = argc > 3 ? std::max(10, std::atoi(argv[3])) : 100;
    for (int i = 4; i < argc; ++i)
        programs << QString::fromLocal8Bit(argv[i]);
    const int peer = 1;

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
    xcb_connection_t *c = xcb_connect(qPrintable(x.display()), nullptr);
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    ScreenCopy copy(c, screen);
    if (!copy.isValid()) {
        std::fprintf(stderr, "no shared memory for the screen copy\n");
        return 1;
    }
    std::vector<xcb_keycode_t> keys;
    for (xcb_keysym_t sym = 'a'; sym <= 'z'; ++sym)
        if (const xcb_keycode_t k = keycodeOf(c, sym))
            keys.push_back(k);
    std::printf("load average %s; one look at the screen (copy and compare): %.1f ms\n",
        loadAverage().constData(), grabMs(copy));

    struct Mode
    {
        const char *name;
        int periodMs;
    };
    const Mode modes[] = { { "idle", 500 }, { "mashing", 1000 / 29 } };
    for (const Mode &mode : modes) {
        for (int p = 0; p < programs.size(); ++p) {
            const std::vector<xcb_window_t> before = viewableTopLevels(c, screen->root);
            QElapsedTimer clock;
            clock.start();
            QProcess *program = x.start(programs[p]);
            if (!program || waitForNewTopLevel(c, screen->root, before, clock, 20000) < 0) {
                std::fprintf(stderr, "%s showed no window\n", qPrintable(programs[p]));
                return 1;
            }
            QThread::msleep(2000);
            if (p == peer) {
                // The peer greets first and starts playing at the first key.
                tap(c, screen->root, keys.back());
                QThread::msleep(1000);
            }
            const Round r = measureRound(c, screen->root, copy, keys, presses, mode.periodMs, p != peer);
            printRound(programs[p], mode.name, r, presses);
            x.stop(program);
            QThread::msleep(500);
        }
    }
    std::printf("load average at the end %s\n", loadAverage().constData());
    xcb_disconnect(c);
    return 0;
}
