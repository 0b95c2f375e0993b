#pragma once
#include <QImage>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QJsonObject;
class QProcess;

// A private Wayland desktop for end-to-end tests: sway on its headless back end with one
// 1280 x 800 output, no real input devices and no X server, plus helpers to start programs
// there, send keys with wtype (the virtual-keyboard protocol, as from a keyboard), ask sway
// which window has the focus and take screenshots with grim.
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
    // `config`: lines added to sway's configuration (bindings for the test), in which
    // "%MARKERS%" stands for markers(): where commands the bindings run may leave files.
    // `outputs`: how many 1280 x 800 outputs, side by side from the left (HEADLESS-1 ...).
    explicit WaylandSession(const QString &config = {}, int outputs = 1);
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

    // Starts a program on the session as the session's user. The session owns the process
    // and stops it in its destructor unless stop() came first. Standard output and error
    // can be read from the process.
    QProcess *start(const QString &program, const QStringList &arguments = {});
    // Copies the toy and the files it ships with from PLIMZY_BIN_DIR into the session's
    // folder and starts it from there.
    QProcess *startPlimzy();
    void stop(QProcess *process, int timeoutMs = 3000);

    // Runs a sway command through swaymsg ("seat seat0 cursor set 10 10", "create_output",
    // "output HEADLESS-2 disable"); true when sway carried it out.
    bool sway(const QString &command) const;
    // The titles of the windows sway shows on the output named `output`.
    QStringList titlesOn(const QString &output) const;

    // Runs wtype with the arguments (e.g. {"-M", "alt", "-k", "Tab", "-m", "alt"}).
    bool wtype(const QStringList &arguments) const;
    // Sends one combination written like "alt+Tab", "logo+d", "ctrl+shift+Escape".
    bool key(const QString &combination) const;
    // The app id (else the title) of the window that has sway's focus, empty when none.
    QString focusedApp() const;
    // The title of the window that has sway's focus, empty when none.
    QString focusedTitle() const;
    bool waitForFocus(const QString &app, int timeoutMs = 10000) const;
    // A picture of the whole output, null when grim failed.
    QImage screenshot() const;

private:
    struct Result
    {
        bool ok = false;
        QByteArray out;
        QByteArray err;
    };
    Result run(const QString &program, const QStringList &arguments, int timeoutMs = 10000) const;
    // sway's node for the focused window, empty when no window has the focus.
    QJsonObject focusedWindow() const;
    bool chooseUser();
    bool makeFolders();
    bool shareSanitizerOptions();
    bool startSway(const QString &config, int outputs);
    void adopt(QProcess *process) const;

    QTemporaryDir m_dir;
    QString m_error;
    bool m_ready = false;
    bool m_switchUser = false;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
    QString m_socket;
    QString m_swaySocket;
    QProcess *m_sway = nullptr;
    QList<QProcess *> m_programs;
    QProcessEnvironment m_sanitizerOptions;
};
