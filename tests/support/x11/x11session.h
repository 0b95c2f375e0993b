#pragma once
#include <QImage>
#include <QList>
#include <QPair>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QProcess;
struct xcb_connection_t;

// A private X server with a window manager for end-to-end tests: Xvfb on a free display
// number, openbox on top of it, and helpers to start programs there, drive them with
// xdotool, ask which window has the focus and take screenshots.
//
// Everything the session starts (the server, the window manager and every program started
// through start()/startPlimzy()/startXterm()) runs in a process group of its own and is
// stopped with its group when the session is destroyed, last started first; should the
// test end without that (an abort, a crash), the groups are killed all the same (see
// ProcessGroups).
//
// Typical use, in a test that keeps its own process off the display (QTEST_GUILESS_MAIN)
// and drives the programs under test from outside, like a user would:
//
//     X11Session x;
//     QVERIFY2(x.isReady(), qPrintable(x.errorString()));
//     QProcess *other = x.startXterm("other");
//     QVERIFY(x.waitForWindow("other"));
//     QProcess *toy = x.startPlimzy();
//     QVERIFY(x.waitForFocus("BRISKEL - Plimzy"));
//     x.key("alt+Tab");
//     QCOMPARE(x.focusedWindowName(), QString("BRISKEL - Plimzy"));
//
// A test that wants widgets of its own on the session's display can create the session in
// its own main() before the QApplication and put display() into the DISPLAY variable.
//
// Key names are xdotool's (X keysym names joined by '+': "alt+Tab", "ctrl+Escape",
// "Super_L"). Every helper that waits does so for a bounded time and never throws.
class X11Session
{
public:
    struct Options
    {
        // Size of the virtual screen, 24-bit colour.
        QSize screen { 1280, 800 };
        // False runs the bare server with no window manager.
        bool windowManager = true;
        // Monitors the screen is split into (xrandr --setmonitor), by name, before the window
        // manager starts; the first one is the primary. The last one takes the server's one
        // output: should it go, the output's own monitor over the whole screen comes back.
        // Empty: the screen is one monitor.
        QList<QPair<QString, QRect>> monitors;
        // Extra <keybind> elements for openbox, added to its stock configuration. Tests use
        // them to give keys a visible effect that the stock set lacks (e.g. make Super_L
        // move the focus, as a desktop's start menu would).
        QString openboxKeybinds;
    };

    // The outcome of a program run to its end by run().
    struct Result
    {
        bool finished = false; // false: could not start, or killed at the time limit
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    X11Session();
    explicit X11Session(const Options &options);
    ~X11Session();
    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

    // True when the server runs and, if asked for, the window manager has taken the screen.
    bool isReady() const { return m_ready; }
    // Why the session is not ready, for the test's failure message.
    QString errorString() const { return m_error; }

    // The display name, e.g. ":90".
    QString display() const { return m_display; }
    // This process's environment with DISPLAY pointing at the session, QT_QPA_PLATFORM=xcb
    // and no WAYLAND_DISPLAY, so Qt programs started with it land on this server; settings
    // go to the session's own XDG_CONFIG_HOME and web requests to a dead proxy.
    QProcessEnvironment environment() const;
    // Process id of the window manager, 0 when none runs.
    qint64 windowManagerPid() const;

    // Starts a program on the session's display and waits until it has started. The
    // session owns the returned process (nullptr when it could not start) and stops it in
    // its destructor unless stop() was called first. Its standard output can be read from
    // the process (read it now and then: a full pipe stalls the program); its standard error
    // goes to this process's own. The server's and the window manager's logs go to files in
    // the session's temporary folder.
    QProcess *start(const QString &program, const QStringList &arguments = {},
        const QProcessEnvironment &extraEnvironment = {});
    // Starts the toy `plimzy` from the folder named by the PLIMZY_BIN_DIR environment
    // variable (where the build puts it beside its sounds), with that folder as working
    // directory.
    QProcess *startPlimzy(
        const QStringList &arguments = {}, const QProcessEnvironment &extraEnvironment = {});
    // Starts an xterm whose window title is `title`: a second client to take the focus.
    QProcess *startXterm(const QString &title);
    // Stops a process started by this session: SIGTERM, then SIGKILL after timeoutMs.
    void stop(QProcess *process, int timeoutMs = 3000);

    // Adds a monitor over part of the screen, as a monitor plugged in would, or takes one
    // away (xrandr --setmonitor / --delmonitor). True when xrandr succeeded.
    bool setMonitor(const QString &name, const QRect &geometry) const;
    bool deleteMonitor(const QString &name) const;

    // Runs a program on the display to its end (killed after timeoutMs).
    Result run(const QString &program, const QStringList &arguments, int timeoutMs = 10000) const;
    // Runs xdotool with the arguments and returns its trimmed standard output.
    QString xdotool(const QStringList &arguments, int timeoutMs = 10000) const;
    // Sends key combinations through the XTEST extension ("alt+Tab", "Escape", ...), each
    // pressed and released in turn, to whichever client the server gives them to. True
    // when xdotool succeeded.
    bool key(const QStringList &combinations, int delayMs = 12) const;
    bool key(const QString &combination) const { return key(QStringList { combination }); }
    // Types text as a user would, key by key.
    bool type(const QString &text) const;

    // The program window that holds the input focus (the nearest one managed by the window
    // manager, when the focus sits on a child) and its name (_NET_WM_NAME, else WM_NAME);
    // 0 and an empty name when no window has it. Asked over the session's own connection,
    // so it is quick enough to call after every key.
    quint64 focusedWindow() const;
    QString focusedWindowName() const;
    // Waits until a viewable program window whose name is exactly `name` exists (one of the
    // window manager's clients, or a child of the root when no window manager runs);
    // returns its id, 0 after timeoutMs.
    quint64 waitForWindow(const QString &name, int timeoutMs = 10000) const;
    // Waits until a popup (a menu: a viewable override-redirect window on the root) is shown,
    // or until none is when `shown` is false; false after timeoutMs.
    bool waitForPopup(bool shown, int timeoutMs = 10000) const;
    // Waits until the window named exactly `name` holds the focus.
    bool waitForFocus(const QString &name, int timeoutMs = 10000) const;
    // Asks the window manager to raise and focus the window, and waits until it has it.
    bool activate(quint64 window, int timeoutMs = 5000) const;
    // Moves the pointer to the screen position and clicks a button there (1 is the left).
    bool click(int x, int y, int button = 1) const;

    // True when some client holds an active grab of the keyboard. Found out by trying to
    // grab it for an instant from the session's own connection, so the focused window sees
    // a brief focus-out and focus-in (mode Grab/Ungrab) when nobody held it.
    bool keyboardGrabbed() const;

    // A picture of the whole screen, null when it could not be taken.
    QImage screenshot() const;

private:
    bool startServer(const QSize &screen);
    bool startWindowManager(const QString &keybinds);
    bool splitIntoMonitors(const QList<QPair<QString, QRect>> &monitors);
    bool setMonitorOn(const QString &name, const QRect &geometry, const QString &output) const;
    bool fail(const QString &error);
    bool connect();
    QString windowName(quint32 window) const;
    quint32 clientWindowOf(quint32 window) const;
    QList<quint32> topLevelWindows() const;

    Options m_options;
    QString m_display;
    QString m_error;
    bool m_ready = false;
    QTemporaryDir m_home;
    QProcess *m_server = nullptr;
    QProcess *m_windowManager = nullptr;
    QList<QProcess *> m_programs;
    // Our own connection to the server, for quick questions about windows and focus.
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_wmState = 0;
    quint32 m_netWmName = 0;
    quint32 m_utf8String = 0;
    quint32 m_netClientList = 0;
};
