#pragma once
#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QJsonObject;
class QProcess;

// A private Wayland desktop for end-to-end tests: a compositor on its headless back end with
// one 1280 x 800 output, no real input devices and no X server, plus helpers to start
// programs there and send keys as from a keyboard. The compositor is sway by default, where
// keys go through wtype (the virtual-keyboard protocol) and sway can be asked which window
// has the focus and for screenshots (grim). GNOME's (gnome-shell, or bare mutter) runs in a
// D-Bus session of its own and gets keys through mutter's remote-desktop interface; KDE's
// (kwin) gets them through its fake-input protocol. Those three answer no focus questions:
// tests there read the programs' own reports (the toy's Wayland protocol log).
//
// sway does not run as root, so when the test runs as root, sway and everything started
// here run as an unprivileged user made for the purpose (PLIMZY_WAYLAND_USER, by default
// "plimzy-test", created with useradd when missing). Its files (runtime folder, home, the
// copy of the toy) live in a temporary folder of the session that the user owns: the build
// tree may sit where that user cannot read. Every process started here is stopped, with its
// process group, when the session ends, however the test ends.
class WaylandSession
{
public:
    enum class Compositor { Sway, Mutter, GnomeShell, KWin };

    // `config`: lines added to sway's configuration (bindings for the test), in which
    // "%MARKERS%" stands for markers(): where commands the bindings run may leave files.
    // `outputs`: how many 1280 x 800 outputs, side by side from the left (HEADLESS-1 ...).
    explicit WaylandSession(const QString &config = {}, int outputs = 1)
        : WaylandSession(config, Compositor::Sway, outputs)
    {
    }
    // Other compositors take no configuration and have one output.
    explicit WaylandSession(Compositor compositor)
        : WaylandSession(QString(), compositor)
    {
    }
    WaylandSession(const QString &config, Compositor compositor, int outputs = 1);
    // gnome-shell set up for touch: PipeWire runs in the session (mutter places touch points
    // on a screen-cast stream), the extension in the folder `extension` (none when empty) is
    // known to the shell, and is turned on before the shell starts when `enabled`, as after a
    // parent turned it on.
    struct GnomeTouch
    {
        QString extension;
        bool enabled = true;
    };
    explicit WaylandSession(const GnomeTouch &touch);
    ~WaylandSession();
    WaylandSession(const WaylandSession &) = delete;
    WaylandSession &operator=(const WaylandSession &) = delete;

    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }

    // A folder the session's user may write to, for the bindings' marker files.
    QString markers() const;
    // The environment programs on the session get: its Wayland socket and runtime folder,
    // a home of their own, Qt on its Wayland platform, web requests to a dead proxy.
    QProcessEnvironment environment() const;

    // Starts a program on the session as the session's user; one that user cannot run where
    // it is runs from a copy in the session's folder. The session owns the process
    // and stops it in its destructor unless stop() came first. Standard output and error
    // can be read from the process.
    // `extra`: variables added to environment() for this program.
    QProcess *start(
        const QString &program, const QStringList &arguments = {}, const QProcessEnvironment &extra = {});
    // Copies the toy and the files it ships with from PLIMZY_BIN_DIR into the session's
    // folder and starts it from there.
    QProcess *startPlimzy(const QProcessEnvironment &extra = {});
    // Only the copy: the folder the session's user may run the toy from, empty when the copy
    // failed.
    QString copyPlimzy();
    // Starts another program's window, which says "active" and "inactive" on its standard
    // output as it gets and loses the keyboard.
    QProcess *startBystander();
    void stop(QProcess *process, int timeoutMs = 3000);

    // Runs a sway command through swaymsg ("seat seat0 cursor set 10 10", "create_output",
    // "output HEADLESS-2 disable"); true when sway carried it out.
    bool sway(const QString &command) const;
    // The outputs sway shows something on, by name. A command may leave one on that it was
    // asked to turn off: sway keeps what it was asked, whether or not the output could do it.
    QStringList activeOutputs() const;
    // The titles of the windows sway shows on the output named `output`.
    QStringList titlesOn(const QString &output) const;

    // Runs wtype with the arguments (e.g. {"-M", "alt", "-k", "Tab", "-m", "alt"}).
    bool wtype(const QStringList &arguments) const;
    // Sends one combination written like "alt+Tab", "logo+d", "ctrl+shift+Escape".
    bool key(const QString &combination) const;
    // The Linux input event code of a key named as key() takes it (US layout), 0 if unknown.
    static int evdevCode(const QString &name);
    // Fingers on the touch screen (sessions made with GnomeTouch): `fingers` put down 80 px
    // apart side by side from `from`, moved together by `by` in small steps, lifted.
    bool swipe(int fingers, const QPoint &from, const QPoint &by) const;
    // Whether gnome-shell shows its overview.
    bool overviewActive() const;
    // gdbus with the arguments on the session's bus ("call", "--session", ...); its standard
    // output, empty when it failed.
    QByteArray gdbus(const QStringList &arguments) const;
    // The compositor's name, for messages.
    QString compositorName() const;
    // The app id (else the title) of the window that has sway's focus, empty when none.
    QString focusedApp() const;
    // The title of the window that has sway's focus, empty when none.
    QString focusedTitle() const;
    bool waitForFocus(const QString &app, int timeoutMs = 10000) const;
    // Whether the window that has sway's focus is full screen.
    bool focusedIsFullScreen() const;
    // A picture of the whole output, null when grim failed.
    QImage screenshot() const;

private:
    struct Result
    {
        bool ok = false;
        QByteArray out;
        QByteArray err;
    };
    WaylandSession(const QString &config, Compositor compositor, int outputs, const GnomeTouch *touch);
    Result run(const QString &program, const QStringList &arguments, int timeoutMs = 10000) const;
    // run() and start() before the session is ready (for what the compositor needs first).
    Result runEarly(const QString &program, const QStringList &arguments, int timeoutMs = 10000) const;
    QProcess *launch(const QString &program, const QStringList &arguments, const QProcessEnvironment &extra);
    // PipeWire and the extension, before gnome-shell starts.
    bool prepareTouch();
    bool tellKeyHelper(const QByteArray &line) const;
    // sway's node for the focused window, empty when no window has the focus.
    QJsonObject focusedWindow() const;
    bool chooseUser();
    bool makeFolders();
    bool shareSanitizerOptions();
    bool startSway(const QString &config, int outputs);
    bool startDesktopBus();
    bool startCompositor();
    bool waitForSocket(QProcess *compositor);
    // The last lines of a log in the session's folder, for an error.
    QString logTail(const QString &name) const;
    bool startKeyHelper();
    // Waits (boundedly) until `name` has an owner on the session's D-Bus.
    bool waitForBusName(const QString &name);
    // gnome-shell shows its overview at start, over every window; the session waits for it
    // and leaves it, so the tests' windows are what gnome-shell shows.
    bool leaveOverview();
    bool keyByCodes(const QString &combination) const;
    QString copyIntoSession(const QString &path);
    bool isInSession(const QString &path) const;
    bool userCanRun(const QString &program) const;
    void adopt(QProcess *process) const;

    QTemporaryDir m_dir;
    QString m_error;
    bool m_ready = false;
    bool m_switchUser = false;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
    QString m_socket;
    QString m_swaySocket;
    QProcess *m_sway = nullptr; // the compositor, whichever it is
    Compositor m_compositor = Compositor::Sway;
    QProcess *m_bus = nullptr;
    QString m_busAddress;
    QProcess *m_keyHelper = nullptr;
    QList<QProcess *> m_programs;
    bool m_touch = false;
    GnomeTouch m_gnomeTouch;
    QProcessEnvironment m_sanitizerOptions;
};
