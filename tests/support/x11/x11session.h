#pragma once
#include <QImage>
#include <QList>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QProcess;

// A private X server with a window manager for end-to-end tests: Xvfb on a free display
// number, openbox on top of it, and helpers to start programs there, drive them with
// xdotool, ask which window has the focus and take screenshots.
//
// Everything the session starts (the server, the window manager and every program started
// through start()/startPlimzy()/startXterm()) is stopped by its process id when the session
// is destroyed, last started first.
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
    // and no WAYLAND_DISPLAY, so Qt programs started with it land on this server.
    QProcessEnvironment environment() const;
    // Process id of the window manager, 0 when none runs.
    qint64 windowManagerPid() const;

    // Starts a program on the session's display and waits until it has started. The
    // session owns the returned process (nullptr when it could not start) and stops it in
    // its destructor unless stop() was called first. Standard output and error are kept
    // apart and can be read from the process.
    QProcess *start(const QString &program, const QStringList &arguments = {},
        const QProcessEnvironment &extraEnvironment = {});
    // Starts the toy `plimzy` from the folder named by the PLIMZY_BIN_DIR environment
    // variable (where the build puts it beside its sounds), with that folder as working
    // directory.
    QProcess *startPlimzy(const QStringList &arguments = {});
    // Starts an xterm whose window title is `title`: a second client to take the focus.
    QProcess *startXterm(const QString &title);
    // Stops a process started by this session: SIGTERM, then SIGKILL after timeoutMs.
    void stop(QProcess *process, int timeoutMs = 3000);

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

    // The window that holds the input focus and its name (WM_NAME / _NET_WM_NAME); 0 and
    // an empty name when nothing has it (e.g. the root or no window at all).
    quint64 focusedWindow() const;
    QString focusedWindowName() const;
    // Waits until a visible window whose name is exactly `name` exists; returns its id, 0
    // after timeoutMs.
    quint64 waitForWindow(const QString &name, int timeoutMs = 10000) const;
    // Waits until the window named exactly `name` holds the focus.
    bool waitForFocus(const QString &name, int timeoutMs = 10000) const;
    // Asks the window manager to raise and focus the window, and waits until it has it.
    bool activate(quint64 window, int timeoutMs = 5000) const;
    // Moves the pointer to the screen position and clicks a button there (1 is the left).
    bool click(int x, int y, int button = 1) const;

    // A picture of the whole screen, null when it could not be taken.
    QImage screenshot() const;

private:
    bool startServer(const QSize &screen);
    bool startWindowManager(const QString &keybinds);
    bool waitUntil(const std::function<bool()> &condition, int timeoutMs) const;

    Options m_options;
    QString m_display;
    QString m_error;
    bool m_ready = false;
    QTemporaryDir m_home;
    QProcess *m_server = nullptr;
    QProcess *m_windowManager = nullptr;
    QList<QProcess *> m_programs;
};
