/*
 * Runs a headless Wayland desktop in a temporary folder of its own and lets a test start programs
 * in it, type, and ask what has the focus. The constructor does the whole start in order: user,
 * folders, then either sway, or a session bus, the compositor and a keyboard helper. Until m_ready
 * is set, start() and run() refuse; the steps before that use launch() and runEarly() instead.
 * Programs see the desktop through the variables environment() builds from m_socket, m_swaySocket
 * and m_busAddress, so those must be filled in first. Failures leave a text in m_error, and the
 * destructor stops whatever had been started.
 */
#include "waylandsession.h"
#include "processgroups.h"
#include "programrun.h"
#include "waituntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// How long a compositor may take to offer what the session needs (a D-Bus service, its
// overview) before the session gives up. The sanitizer build's tests, run side by side on a
// busy machine, slow gnome-shell's start many times over.
constexpr int ServiceWaitMs = 60000;
const QString RemoteDesktop = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
// What GNOME's compositors and kwin print, in the session's folder.
const QString CompositorLog = QStringLiteral("compositor.log");

// The node sway has focused: the deepest one marked so.
QJsonObject focusedNode(const QJsonObject &node)
{
    // The children are searched before the node itself is looked at, so a focused window is found
    // before a focused container around it. An empty object means that nothing below here, nor the
    // node, has the focus.
    for (const char *children : { "nodes", "floating_nodes" })
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray()) {
            const QJsonObject found = focusedNode(child.toObject());
            if (!found.isEmpty())
                return found;
        }
    return node.value(QStringLiteral("focused")).toBool() ? node : QJsonObject();
}

} // namespace

// The kernel's key code for a key name, as the keyboard helpers take it. Names are case-sensitive
// ("Tab", not "tab"), and an unknown one gives 0, which keyByCodes() treats as an error.
int WaylandSession::evdevCode(const QString &name)
{
    static const QHash<QString, int> codes = [] {
        QHash<QString, int> table { { "shift", 42 }, { "ctrl", 29 }, { "alt", 56 }, { "logo", 125 },
            { "super", 125 }, { "win", 125 }, { "altgr", 100 }, { "Super_L", 125 }, { "Super_R", 126 },
            { "Alt_L", 56 }, { "Control_L", 29 }, { "Shift_L", 42 }, { "Tab", 15 }, { "Escape", 1 },
            { "Return", 28 }, { "space", 57 }, { "BackSpace", 14 }, { "Delete", 111 }, { "Left", 105 },
            { "Right", 106 }, { "Up", 103 }, { "Down", 108 }, { "Home", 102 }, { "End", 107 },
            { "Prior", 104 }, { "Next", 109 }, { "F11", 87 }, { "F12", 88 }, { "0", 11 } };
        // Codes run on without gaps along a row of letters, so a row needs just its first code:
        // "e" is at index 2 of the first row, 16 + 2 = 18.
        const char *rows[] = { "qwertyuiop", "asdfghjkl", "zxcvbnm" };
        const int firstCodes[] = { 16, 30, 44 };
        for (int row = 0; row < 3; ++row)
            for (int i = 0; rows[row][i]; ++i)
                table.insert(QString(QLatin1Char(rows[row][i])), firstCodes[row] + i);
        // "1" is 2 and "9" is 10; "0" sits after "9" on the keyboard, so the table above lists it
        // as 11.
        for (int digit = 1; digit <= 9; ++digit)
            table.insert(QString::number(digit), digit + 1);
        // F1 to F10 are 59 to 68. F11 and F12 do not continue that run, which is why they are
        // listed by hand.
        for (int f = 1; f <= 10; ++f)
            table.insert(QStringLiteral("F%1").arg(f), 58 + f);
        return table;
    }();
    return codes.value(name, 0);
}

namespace {

// The titles of the windows in the tree below `node`.
void collectTitles(const QJsonObject &node, QStringList &titles)
{
    const QString type = node.value(QStringLiteral("type")).toString();
    // A container without a pid is not a window but a frame around others: it adds no title, yet
    // its children are still visited below.
    if (type == QLatin1String("con") || type == QLatin1String("floating_con"))
        if (node.contains(QStringLiteral("pid")))
            titles << node.value(QStringLiteral("name")).toString();
    for (const char *children : { "nodes", "floating_nodes" })
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
            collectTitles(child.toObject(), titles);
}

// The modifier names key() lets through to wtype. "super" is missing because key() turns it into
// "logo" before it looks here.
const QStringList Modifiers { QStringLiteral("shift"), QStringLiteral("ctrl"), QStringLiteral("alt"),
    QStringLiteral("logo"), QStringLiteral("win"), QStringLiteral("altgr") };

} // namespace

WaylandSession::WaylandSession(const QString &config, Compositor compositor, int outputs)
    : WaylandSession(config, compositor, outputs, nullptr)
{
}

// Touch means gnome-shell with one monitor and no sway configuration. The pointer is needed just
// while the constructor below runs, which copies what it points to.
WaylandSession::WaylandSession(const GnomeTouch &touch)
    : WaylandSession(QString(), Compositor::GnomeShell, 1, &touch)
{
}

// Does the whole start and returns at the first step that fails, with m_error set and m_ready
// false. The object stays valid then: start() gives null, run() gives an empty result, and the
// destructor clears up the part that was started.
WaylandSession::WaylandSession(
    const QString &config, Compositor compositor, int outputs, const GnomeTouch *touch)
    // In /tmp whatever TMPDIR says: the session's user must be able to reach it.
    : m_dir(QStringLiteral("/tmp/plimzy-wayland-XXXXXX"))
{
    m_compositor = compositor;
    if (touch) {
        m_touch = true;
        m_gnomeTouch = *touch;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the session");
        return;
    }
    // The user comes first, since makeFolders() hands the folders to the ids chosen there.
    if (!chooseUser() || !makeFolders())
        return;
    if (compositor != Compositor::Sway) {
        // The order matters: gsettings in prepareTouch() and the compositor both need the bus
        // address, and PipeWire must be up before the shell.
        if (!startDesktopBus() || (m_touch && !prepareTouch()) || !startCompositor())
            return;
        // Set before the session is complete, because the key helper and the overview steps go
        // through start() and run(), which refuse without it. It is taken back below if either
        // step fails.
        m_ready = true;
        if (!startKeyHelper() || (compositor == Compositor::GnomeShell && !leaveOverview())) {
            m_ready = false;
            // The steps mostly leave a more exact message of their own; this one just fills the
            // gap.
            if (m_error.isEmpty())
                m_error = QStringLiteral("no keyboard helper on %1").arg(compositorName());
        }
        return;
    }
    if (!startSway(config, outputs))
        return;
    m_ready = true;
    // With no real input devices the seat has a keyboard only while a virtual one exists.
    // Each wtype run brings its own and takes it away again, too soon for a program to make
    // a keyboard of its own from the seat's news; a wtype that just waits keeps one there.
    if (!start(QStringLiteral("wtype"), { QStringLiteral("-s"), QStringLiteral("86400000") })
        || !waitUntil(
            [this] {
                // Polled, as the wtype started above needs a moment to connect and make its
                // keyboard.
                return run(QStringLiteral("swaymsg"), { QStringLiteral("-t"), QStringLiteral("get_inputs") })
                    .out.contains("\"keyboard\"");
            },
            10000)) {
        m_ready = false;
        m_error = QStringLiteral("no keyboard on the seat");
    }
}

// Stops things in the reverse of the order they came up: programs from the newest to the oldest,
// then the compositor they are connected to, then the bus. The temporary folder belongs to m_dir
// and goes after this body, once the processes have been stopped.
WaylandSession::~WaylandSession()
{
    while (!m_programs.isEmpty()) {
        QProcess *process = m_programs.takeLast();
        ProcessGroups::stop(process, 3000);
        delete process;
    }
    if (m_sway) {
        ProcessGroups::stop(m_sway, 3000);
        delete m_sway;
    }
    if (m_bus) {
        ProcessGroups::stop(m_bus, 3000);
        delete m_bus;
    }
}

// Decides whom the session's processes run as. A test run by root switches to an unprivileged
// user; any other test keeps its own ids and m_switchUser is left as it was.
bool WaylandSession::chooseUser()
{
    // Without root there is no way to become someone else, so the caller's own ids serve and no
    // file needs a new owner.
    if (::geteuid() != 0) {
        m_uid = ::getuid();
        m_gid = ::getgid();
        return true;
    }
    const QByteArray name = qEnvironmentVariableIsSet("PLIMZY_WAYLAND_USER") ? qgetenv("PLIMZY_WAYLAND_USER")
                                                                             : QByteArray("plimzy-test");
    // The account is made when it does not exist yet. useradd's result is not looked at; the
    // lookup after it decides.
    if (!::getpwnam(name.constData())) {
        QProcess::execute(QStringLiteral("useradd"),
            { QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                QStringLiteral("/usr/sbin/nologin"), QString::fromLocal8Bit(name) });
    }
    const passwd *user = ::getpwnam(name.constData());
    // A name that leads to uid 0 is refused too, or the session would run as root after all.
    if (!user || user->pw_uid == 0) {
        m_error = QStringLiteral("no unprivileged user %1 to run sway as").arg(QString::fromLocal8Bit(name));
        return false;
    }
    // Copied at once: getpwnam() returns a pointer to storage that a later lookup may overwrite.
    m_uid = user->pw_uid;
    m_gid = user->pw_gid;
    m_switchUser = true;
    return true;
}

// Lays out the folders that the environments and the copies below rely on, then gives them to the
// session's user.
bool WaylandSession::makeFolders()
{
    const QDir dir(m_dir.path());
    for (const char *name : { "runtime", "home", "markers", "app", "config" })
        if (!dir.mkpath(QLatin1String(name))) {
            m_error = QStringLiteral("could not make the session's folders");
            return false;
        }
    // Qt and sway want a runtime folder only its owner can enter.
    QFile::setPermissions(
        dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root made these folders, and QTemporaryDir lets just the owner in. Without the new owner the
    // session's user could not even enter the top one.
    if (m_switchUser) {
        for (const QString &path : { dir.path(), dir.filePath(QStringLiteral("runtime")),
                 dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("markers")),
                 dir.filePath(QStringLiteral("app")), dir.filePath(QStringLiteral("config")) })
            if (::chown(QFile::encodeName(path).constData(), m_uid, m_gid) != 0) {
                m_error = QStringLiteral("could not hand %1 to the session's user").arg(path);
                return false;
            }
    }
    // Comes last because the suppression files are copied into the app folder made above.
    return shareSanitizerOptions();
}

// A sanitizer build of the toy reads the sanitizers' options from the environment, and
// their suppression files must be where the session's user can read them.
bool WaylandSession::shareSanitizerOptions()
{
    // Takes the path up to the next colon: in "a=1:suppressions=/x/leaks.supp:b=2" it captures
    // "/x/leaks.supp".
    static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
    for (const char *name : { "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS" }) {
        QString options = qEnvironmentVariable(name);
        // An unset or empty variable is not passed on at all, so an ordinary build's session gets
        // none of these.
        if (options.isEmpty())
            continue;
        const QRegularExpressionMatch found = suppressions.match(options);
        if (found.hasMatch()) {
            // Named after the variable, for instance app/lsan_options.supp, so that the copies for
            // different sanitizers do not overwrite each other.
            const QString copy = m_dir.filePath(
                QStringLiteral("app/") + QString::fromLatin1(name).toLower() + QStringLiteral(".supp"));
            if (!QFile::copy(found.captured(1), copy)) {
                m_error = QStringLiteral("could not copy %1").arg(found.captured(1));
                return false;
            }
            // QFile::copy() takes the source's permissions along, which may let nobody but its
            // owner read.
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            // Only the path is exchanged; the options before and after it stay as the caller wrote
            // them.
            options.replace(found.capturedStart(1), found.capturedLength(1), copy);
        }
        // A Wayland client's objects are all made inside libwayland-client, which has no frame
        // pointers: only the full unwinder sees past it to whose objects they are, which is
        // what the leak suppressions go by.
        if (qstrcmp(name, "LSAN_OPTIONS") == 0)
            options += QStringLiteral(":fast_unwind_on_malloc=0");
        // Kept for environment(), which adds it to what the session's programs get.
        m_sanitizerOptions.insert(QLatin1String(name), options);
    }
    return true;
}

QString WaylandSession::markers() const
{
    return m_dir.filePath(QStringLiteral("markers"));
}

// Prepares a process, before it is started, to run as the session's user. The ids are copied into
// the callback, so it does not refer back to this object.
void WaylandSession::adopt(QProcess *process) const
{
    const bool switchUser = m_switchUser;
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    ProcessGroups::adopt(process, [switchUser, uid, gid] {
        if (!switchUser)
            return;
        // The user id goes last: once it is given up, the process may no longer change its groups.
        // If a step fails the process ends with 127 instead of carrying on with root's rights.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(127);
    });
}

// Writes sway's configuration, starts sway on virtual outputs, and waits until both its sockets
// are there: the Wayland one for programs and the IPC one for swaymsg.
bool WaylandSession::startSway(const QString &config, int outputs)
{
    const QString configFile = m_dir.filePath(QStringLiteral("sway.config"));
    QFile file(configFile);
    // No X server, outputs of a fixed size side by side; the test's own lines come last.
    QString text = QStringLiteral("xwayland disable\ndefault_border none\n");
    // Outputs are numbered from 1 and placed from 0: with two, HEADLESS-1 is at 0 and HEADLESS-2
    // at 1280, so they touch without overlapping.
    for (int i = 0; i < outputs; ++i)
        text += QStringLiteral("output HEADLESS-%1 resolution 1280x800 position %2 0\n")
                    .arg(i + 1)
                    .arg(i * 1280);
    // The placeholder is filled in on a copy of the text, with the folder markers() names, so a
    // binding can leave its file there.
    text += QString(config).replace(QStringLiteral("%MARKERS%"), markers()) + QLatin1Char('\n');
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        m_error = QStringLiteral("could not write sway's configuration");
        return false;
    }
    // Closing writes out what is still buffered, before sway reads the file.
    file.close();
    // The file belongs to whoever runs the test, so the session's user needs the right to read it.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);

    // Begins empty instead of from the test's own environment, so that a desktop the test runs on
    // (its WAYLAND_DISPLAY, its bus) does not show through.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    // wlroots is told to do without hardware: outputs in memory, no input devices needed, and
    // drawing by the processor with pixman.
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QString::number(outputs));

    m_sway = new QProcess;
    // Must come before start(), as it sets how the process gets its user.
    adopt(m_sway);
    m_sway->setProcessEnvironment(environment);
    m_sway->setWorkingDirectory(m_dir.filePath(QStringLiteral("home")));
    m_sway->setStandardOutputFile(QProcess::nullDevice());
    m_sway->setStandardErrorFile(m_dir.filePath(QStringLiteral("sway.log")));
    // No direct scan-out: sway would show a full-screen window's own buffer instead of
    // composing the output, and a screenshot then copies whichever buffer the window last
    // handed over, which the window may be drawing into again (or hold an older picture).
    m_sway->start(QStringLiteral("sway"),
        { QStringLiteral("-D"), QStringLiteral("noscanout"), QStringLiteral("-c"), configFile });
    if (!m_sway->waitForStarted(5000)) {
        m_error = QStringLiteral("sway could not be started");
        return false;
    }
    const QDir runtime(m_dir.filePath(QStringLiteral("runtime")));
    const bool up = waitUntil(
        [&] {
            // A sway that has ended will not make its sockets, so the wait stops early; the state
            // is looked at again below to tell this from success.
            if (m_sway->state() != QProcess::Running)
                return true;
            // QDir::System is what makes entryList() show sockets. The name is sway's choice, such
            // as wayland-1, with a wayland-1.lock beside it that must not be taken for the socket.
            const QStringList sockets = runtime.entryList({ QStringLiteral("wayland-*") }, QDir::System);
            const QStringList ipc = runtime.entryList({ QStringLiteral("sway-ipc.*.sock") }, QDir::System);
            for (const QString &socket : sockets)
                if (!socket.endsWith(QLatin1String(".lock")))
                    m_socket = socket;
            if (!ipc.isEmpty())
                m_swaySocket = runtime.filePath(ipc.first());
            return !m_socket.isEmpty() && !m_swaySocket.isEmpty();
        },
        15000);
    // Either the time ran out or sway ended; its log's last lines go into the message, since the
    // folder is removed with the session.
    if (!up || m_sway->state() != QProcess::Running) {
        m_error = QStringLiteral("sway did not come up: ") + logTail(QStringLiteral("sway.log"));
        return false;
    }
    return true;
}

// What the session's programs get, built anew at each call. It reflects the sockets and bus known
// by then: before the compositor's start WAYLAND_DISPLAY is still empty, which gsettings and
// PipeWire are started with.
QProcessEnvironment WaylandSession::environment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socket);
    environment.insert(QStringLiteral("SWAYSOCK"), m_swaySocket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // Web requests go to a port where nothing listens, never to the real maker's server.
    const QString nowhere = QStringLiteral("http://127.0.0.1:9");
    environment.insert(QStringLiteral("http_proxy"), nowhere);
    environment.insert(QStringLiteral("https_proxy"), nowhere);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // Sway sessions have no bus of their own, so the variable is left out there instead of being
    // set to nothing.
    if (!m_busAddress.isEmpty())
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    environment.insert(m_sanitizerOptions);
    return environment;
}

// Null when the session is not ready or the program did not start. The session owns the returned
// process: end it with stop(), or leave it to the destructor, but do not delete it.
QProcess *WaylandSession::start(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &extra)
{
    if (!m_ready)
        return nullptr;
    return launch(program, arguments, extra);
}

// The part of start() that does not ask for m_ready, so that prepareTouch() can start PipeWire
// before there is a compositor.
QProcess *WaylandSession::launch(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &extra)
{
    // A program the session's user cannot run where it is runs from a copy in the session's
    // folder: the build tree, like any folder of the test's own user, may sit where that user
    // cannot enter (a clone in a private temporary folder). Programs named alone come from
    // PATH.
    QString path = program;
    // Goes from the cheap questions to the dear one, as userCanRun() starts a process. "wtype" has
    // no slash and is left to PATH; a path inside the session's folder is used as it is; other
    // paths are tried as the user first.
    if (m_switchUser && program.contains(QLatin1Char('/')) && !isInSession(program) && !userCanRun(program)) {
        path = copyIntoSession(program);
        if (path.isEmpty()) {
            qWarning("%s: could not be copied into the session", qPrintable(program));
            return nullptr;
        }
    }
    auto *process = new QProcess;
    adopt(process);
    QProcessEnvironment environment = this->environment();
    // Inserted after the session's own variables, so a caller's value replaces one of the same
    // name.
    environment.insert(extra);
    process->setProcessEnvironment(environment);
    process->setWorkingDirectory(m_dir.filePath(QStringLiteral("app")));
    process->start(path, arguments);
    if (!process->waitForStarted(5000)) {
        qWarning("%s: %s", qPrintable(program), qPrintable(process->errorString()));
        // Not yet in m_programs, so nobody else would free it.
        delete process;
        return nullptr;
    }
    m_programs.append(process);
    return process;
}

// Makes a fresh copy at each call. It lies in the session's folder, so launch() runs it in place
// without a second copy.
QProcess *WaylandSession::startPlimzy(const QProcessEnvironment &extra)
{
    const QString folder = copyPlimzy();
    return folder.isEmpty() ? nullptr : start(QDir(folder).filePath(QStringLiteral("plimzy")), {}, extra);
}

// Copies the toy with its data files and returns the folder, or an empty string when the session
// is not ready, there is no toy to copy, or a step fails.
QString WaylandSession::copyPlimzy()
{
    const QDir from(qEnvironmentVariable("PLIMZY_BIN_DIR"));
    const QDir to(m_dir.filePath(QStringLiteral("app")));
    if (!m_ready || !from.exists(QStringLiteral("plimzy")))
        return {};
    // The toy and what ships beside it (the files that are not programs): its version
    // block is in the executable itself, its sounds and licence are found beside it.
    for (const QFileInfo &entry : from.entryInfoList(QDir::Files)) {
        // Leaves out the other programs of the build folder, tests for instance.
        if (entry.isExecutable() && entry.fileName() != QLatin1String("plimzy"))
            continue;
        const QString target = to.filePath(entry.fileName());
        // QFile::copy() does not overwrite, so a second start in the same session would fail
        // without this. A toy that is already running keeps the removed file until it ends.
        QFile::remove(target);
        if (!QFile::copy(entry.filePath(), target))
            return {};
        if (m_switchUser && ::chown(QFile::encodeName(target).constData(), m_uid, m_gid) != 0)
            return {};
    }
    return to.path();
}

QProcess *WaylandSession::startBystander()
{
    return start(QStringLiteral(PLIMZY_BYSTANDER));
}

bool WaylandSession::isInSession(const QString &path) const
{
    // The slash keeps a neighbour out: with the session in /tmp/plimzy-wayland-abc, a file below
    // /tmp/plimzy-wayland-abcd does not count as inside.
    return QFileInfo(path).absoluteFilePath().startsWith(m_dir.path() + QLatin1Char('/'));
}

// Needs m_ready, as it goes through run(). Before that the answer is false, which makes launch()
// take a copy.
bool WaylandSession::userCanRun(const QString &program) const
{
    // Asked as the user, so that every folder's mode, the user's groups and any access lists
    // count.
    return run(QStringLiteral("/usr/bin/test"), { QStringLiteral("-x"), program }).ok;
}

// A copy in the session's folder, where its user may read and run it (the build tree may
// sit where that user cannot). Empty when it could not be made.
QString WaylandSession::copyIntoSession(const QString &path)
{
    // Just the file name is kept, so a later program of the same name takes the place of an
    // earlier copy.
    const QString target = QDir(m_dir.filePath(QStringLiteral("app"))).filePath(QFileInfo(path).fileName());
    QFile::remove(target);
    if (!QFile::copy(path, target))
        return {};
    // The copy starts with the source's mode, which may shut other users out or lack the right to
    // execute, as a script's can.
    QFile::setPermissions(target,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::ExeOther);
    if (m_switchUser && ::chown(QFile::encodeName(target).constData(), m_uid, m_gid) != 0)
        return {};
    return target;
}

// The program's name for messages; startCompositor() picks what it runs by itself.
QString WaylandSession::compositorName() const
{
    switch (m_compositor) {
    case Compositor::Sway:
        return QStringLiteral("sway");
    case Compositor::Mutter:
        return QStringLiteral("mutter");
    case Compositor::GnomeShell:
        return QStringLiteral("gnome-shell");
    case Compositor::KWin:
        return QStringLiteral("kwin_wayland");
    }
    return {};
}

// GNOME's compositor and kwin talk to the desktop over D-Bus: a session bus of their own,
// which also serves gnome-shell as its system bus.
bool WaylandSession::startDesktopBus()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    // The services it starts (dconf's, which keeps the settings) see the folders the
    // session's programs do.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    m_bus = new QProcess;
    adopt(m_bus);
    m_bus->setProcessEnvironment(environment);
    m_bus->setWorkingDirectory(m_dir.filePath(QStringLiteral("home")));
    // With --nofork the daemon remains this process's own child, so the destructor can stop it.
    // --print-address=1 sends the address to standard output, which is read below.
    m_bus->start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // The line may arrive in pieces, so they are gathered until the line ends. A second without
    // output, or the daemon's end, also stops the reading.
    while (!out.contains('\n') && clock.elapsed() < 10000 && m_bus->waitForReadyRead(1000))
        out += m_bus->readAllStandardOutput();
    m_busAddress = QString::fromLocal8Bit(out).trimmed();
    if (m_busAddress.isEmpty()) {
        m_error = QStringLiteral("no D-Bus session bus: ")
            + QString::fromLocal8Bit(m_bus->readAllStandardError());
        return false;
    }
    return true;
}

// Puts the extension in place and starts PipeWire, both before the shell. The session is not ready
// at this point, hence runEarly() and launch().
bool WaylandSession::prepareTouch()
{
    if (!m_gnomeTouch.extension.isEmpty()) {
        // A copy the session's user can read, where the shell looks: XDG_DATA_DIRS names the
        // session's data folder first.
        const QDir from(m_gnomeTouch.extension);
        // GNOME finds an extension by a folder named after its uuid, so the source folder's name
        // must be that uuid; it is kept for the copy and for gsettings.
        const QString uuid = from.dirName();
        const QDir data(m_dir.filePath(QStringLiteral("data")));
        const QString relative = QStringLiteral("gnome-shell/extensions/") + uuid;
        if (!data.mkpath(relative)) {
            m_error = QStringLiteral("could not make the extensions folder");
            return false;
        }
        // mkpath() made each of these as the test's user, so each needs the new owner, not just
        // the last one.
        QStringList owned { data.path(), data.filePath(QStringLiteral("gnome-shell")),
            data.filePath(QStringLiteral("gnome-shell/extensions")), data.filePath(relative) };
        // Takes the files directly in the folder; subfolders are not copied.
        for (const QString &name : from.entryList(QDir::Files)) {
            const QString target = data.filePath(relative + QLatin1Char('/') + name);
            if (!QFile::copy(from.filePath(name), target)) {
                m_error = QStringLiteral("could not copy the extension's %1").arg(name);
                return false;
            }
            owned << target;
        }
        if (m_switchUser)
            for (const QString &path : owned)
                if (::chown(QFile::encodeName(path).constData(), m_uid, m_gid) != 0) {
                    m_error = QStringLiteral("could not hand %1 to the session's user").arg(path);
                    return false;
                }
        // The setting is a list in GVariant text, such as ['uuid'], and it is written before the
        // shell starts and reads it. When the test does not ask for it, the extension is installed
        // but left off.
        if (m_gnomeTouch.enabled
            && !runEarly(QStringLiteral("gsettings"),
                { QStringLiteral("set"), QStringLiteral("org.gnome.shell"),
                    QStringLiteral("enabled-extensions"), QStringLiteral("['%1']").arg(uuid) })
                    .ok) {
            m_error = QStringLiteral("could not turn the extension on with gsettings");
            return false;
        }
    }
    // mutter streams the screen through PipeWire, which must be there before the shell.
    if (!launch(QStringLiteral("pipewire"), {}, {})
        || !waitUntil(
            [this] { return QFileInfo::exists(m_dir.filePath(QStringLiteral("runtime/pipewire-0"))); },
            10000)) {
        m_error = QStringLiteral("PipeWire did not start in the session");
        return false;
    }
    return true;
}

// Starts mutter, gnome-shell or kwin with one virtual 1280x800 monitor and waits for its socket.
// The process goes in m_sway, as sway's does, so the destructor and the messages treat them alike.
bool WaylandSession::startCompositor()
{
    // These compositors are told the socket's name, so unlike with sway it is known beforehand.
    // environment() hands the same name to the programs.
    m_socket = QStringLiteral("plimzy-wayland");
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    QString program;
    QStringList arguments;
    switch (m_compositor) {
    case Compositor::Mutter:
    case Compositor::GnomeShell:
        program
            = m_compositor == Compositor::Mutter ? QStringLiteral("mutter") : QStringLiteral("gnome-shell");
        arguments = { QStringLiteral("--headless"), QStringLiteral("--wayland"),
            QStringLiteral("--virtual-monitor"), QStringLiteral("1280x800"), QStringLiteral("--no-x11"),
            QStringLiteral("--wayland-display"), m_socket };
        // gnome-shell wants a system bus as well; the session's serves.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_busAddress);
        // Setting this variable replaces the default search path, so the system's folders are
        // named again after the session's.
        if (m_touch)
            environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                m_dir.filePath(QStringLiteral("data")) + QStringLiteral(":/usr/local/share:/usr/share"));
        break;
    case Compositor::KWin:
        // The installed binary carries a file capability, which exec refuses in a
        // container; a plain copy runs.
        program = copyIntoSession(QStringLiteral("/usr/bin/kwin_wayland"));
        if (program.isEmpty()) {
            m_error = QStringLiteral("could not copy kwin_wayland");
            return false;
        }
        arguments = { QStringLiteral("--virtual"), QStringLiteral("--width"), QStringLiteral("1280"),
            QStringLiteral("--height"), QStringLiteral("800"), QStringLiteral("--no-lockscreen"),
            QStringLiteral("--socket"), m_socket };
        // Lets the tests' fake-input client in without a desktop file granting it.
        environment.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
        break;
    case Compositor::Sway:
        // Not reached from the constructor, which sends sway to startSway().
        return false;
    }
    const QString log = m_dir.filePath(CompositorLog);
    m_sway = new QProcess;
    adopt(m_sway);
    m_sway->setProcessEnvironment(environment);
    m_sway->setWorkingDirectory(m_dir.filePath(QStringLiteral("home")));
    // Both streams go to one file. The first empties it, so the second has to append or it would
    // write over the first one's lines.
    m_sway->setStandardOutputFile(log);
    m_sway->setStandardErrorFile(log, QIODevice::Append);
    m_sway->start(program, arguments);
    if (!m_sway->waitForStarted(5000)) {
        m_error = QStringLiteral("%1 could not be started").arg(compositorName());
        return false;
    }
    return waitForSocket(m_sway);
}

QString WaylandSession::logTail(const QString &name) const
{
    QFile log(m_dir.filePath(name));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(no %1)").arg(name);
    // The last 800 bytes: enough for the cause, which tends to stand at the end, without flooding
    // the test's output.
    return QString::fromLocal8Bit(log.readAll().right(800));
}

bool WaylandSession::waitForSocket(QProcess *compositor)
{
    const QString socket = QDir(m_dir.filePath(QStringLiteral("runtime"))).filePath(m_socket);
    const bool up = waitUntil(
        [&] { return compositor->state() != QProcess::Running || QFileInfo::exists(socket); }, 30000);
    if (!up || compositor->state() != QProcess::Running) {
        m_error = QStringLiteral("%1 did not come up: ").arg(compositorName()) + logTail(CompositorLog);
        return false;
    }
    return true;
}

// A process that stays for the session and types what key() asks for: on GNOME through
// mutter's remote-desktop session, on kwin through fake input. Staying, it also keeps a
// keyboard on the seat, so programs have one from their start.
bool WaylandSession::startKeyHelper()
{
    QString program;
    QStringList arguments;
    if (m_compositor == Compositor::KWin) {
#ifdef PLIMZY_KWIN_KEYS
        program = QStringLiteral(PLIMZY_KWIN_KEYS);
#endif
    } else {
        // The compositor's socket comes before its D-Bus services, gnome-shell's well after.
        if (!waitForBusName(RemoteDesktop))
            return false;
        // An empty path stands for a failed copy; it is passed on here and caught below, together
        // with a kwin helper that was not built.
        arguments << copyIntoSession(QStringLiteral(PLIMZY_MUTTER_KEYS));
        if (m_touch)
            arguments << QStringLiteral("--touch");
        // The system's, which has the D-Bus module (PATH may name another first).
        program = QStringLiteral("/usr/bin/python3");
    }
    if (program.isEmpty() || (!arguments.isEmpty() && arguments.first().isEmpty())) {
        m_error = QStringLiteral("could not copy the keyboard helper into the session");
        return false;
    }
    // m_programs owns this process; m_keyHelper just points to it, so the destructor stops it with
    // the others.
    m_keyHelper = start(program, arguments);
    if (!m_keyHelper) {
        m_error = QStringLiteral("could not start %1").arg(program);
        return false;
    }
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    // What was read is added up, since "ready" can arrive split over two reads. The short waits
    // let the loop notice the helper's end and the time limit.
    while (!out.contains("ready") && clock.elapsed() < ServiceWaitMs
        && m_keyHelper->state() == QProcess::Running) {
        m_keyHelper->waitForReadyRead(500);
        out += m_keyHelper->readAllStandardOutput();
    }
    if (!out.contains("ready")) {
        // Tells a helper that hangs from one that ended, and quotes both the helper's errors and
        // the compositor's log, as either may hold the cause.
        m_error
            = QStringLiteral("the keyboard helper did not start on %1 (%2 after %3 s): %4; the "
                             "compositor's log ends: %5")
                  .arg(compositorName(),
                      m_keyHelper->state() == QProcess::Running ? QStringLiteral("still silent")
                                                                : QStringLiteral("ended"))
                  .arg(clock.elapsed() / 1000)
                  .arg(QString::fromLocal8Bit(m_keyHelper->readAllStandardError()), logTail(CompositorLog));
        return false;
    }
    return true;
}

// Waits until a service has taken `name` on the session's bus. It goes through run(), so m_ready
// must be set.
bool WaylandSession::waitForBusName(const QString &name)
{
    // gdbus watches the bus for the name's owner instead of asking over and over.
    const int seconds = ServiceWaitMs / 1000;
    // gdbus gets 60 seconds and run() 65, so gdbus gives up first and its own message reaches
    // m_error instead of being cut off.
    const Result waited = run(QStringLiteral("gdbus"),
        { QStringLiteral("wait"), QStringLiteral("--session"), QStringLiteral("--timeout"),
            QString::number(seconds), name },
        ServiceWaitMs + 5000);
    if (waited.ok)
        return true;
    m_error = QStringLiteral("%1 %2 %3 on its D-Bus within %4 s (%5); its log ends: %6")
                  .arg(compositorName(),
                      m_sway->state() == QProcess::Running ? QStringLiteral("still running, did not own")
                                                           : QStringLiteral("ended, never owned"),
                      name)
                  .arg(seconds)
                  .arg(QString::fromLocal8Bit(waited.err).trimmed(), logTail(CompositorLog));
    return false;
}

// One gdbus call on the session's bus, which it finds through environment(). Empty when the call
// failed.
QByteArray WaylandSession::gdbus(const QStringList &arguments) const
{
    const Result result = run(QStringLiteral("gdbus"), arguments);
    return result.ok ? result.out.trimmed() : QByteArray();
}

bool WaylandSession::overviewActive() const
{
    // gdbus prints the property as a variant inside a tuple. A call that fails gives an empty text
    // and so counts as "not active", which keeps leaveOverview() waiting while the shell does not
    // answer yet.
    return gdbus({ QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
               QStringLiteral("org.gnome.Shell"), QStringLiteral("--object-path"),
               QStringLiteral("/org/gnome/Shell"), QStringLiteral("--method"),
               QStringLiteral("org.freedesktop.DBus.Properties.Get"), QStringLiteral("org.gnome.Shell"),
               QStringLiteral("OverviewActive") })
        == "(<true>,)";
}

// Brings gnome-shell to the plain desktop, where a test's windows can get the keyboard. It types
// through the key helper, so startKeyHelper() must have succeeded.
bool WaylandSession::leaveOverview()
{
    if (!waitForBusName(QStringLiteral("org.gnome.Shell")))
        return false;
    // gnome-shell opens its overview once it has started; Escape leaves it.
    if (!waitUntil([&] { return overviewActive(); }, ServiceWaitMs)) {
        m_error = QStringLiteral("gnome-shell did not open its overview within %1 s of its start")
                      .arg(ServiceWaitMs / 1000);
        return false;
    }
    if (!key(QStringLiteral("Escape")) || !waitUntil([&] { return !overviewActive(); }, ServiceWaitMs)) {
        m_error = QStringLiteral("gnome-shell's overview did not close on Escape within %1 s")
                      .arg(ServiceWaitMs / 1000);
        return false;
    }
    return true;
}

void WaylandSession::stop(QProcess *process, int timeoutMs)
{
    // Acts just on a process this session still holds; null and pointers it no longer knows are
    // ignored. The object is deleted, so the caller's pointer is dead afterwards.
    if (process && m_programs.removeAll(process) > 0) {
        ProcessGroups::stop(process, timeoutMs);
        delete process;
    }
}

// Runs a program to its end and returns its output; before the session is ready the result is
// empty and not ok.
WaylandSession::Result WaylandSession::run(
    const QString &program, const QStringList &arguments, int timeoutMs) const
{
    if (!m_ready)
        return {};
    return runEarly(program, arguments, timeoutMs);
}

// The same without asking for m_ready, for steps before the compositor runs. The process lives in
// this call alone and never enters m_programs.
WaylandSession::Result WaylandSession::runEarly(
    const QString &program, const QStringList &arguments, int timeoutMs) const
{
    Result result;
    QProcess process;
    adopt(&process);
    process.setProcessEnvironment(environment());
    process.setWorkingDirectory(m_dir.filePath(QStringLiteral("home")));
    const ProgramRun run = runToEnd(process, program, arguments, timeoutMs);
    result.ok = run.succeeded();
    result.out = run.out;
    result.err = run.err;
    return result;
}

bool WaylandSession::wtype(const QStringList &arguments) const
{
    return run(QStringLiteral("wtype"), arguments).ok;
}

// Presses a combination such as "alt+Tab": the modifiers go down, the key is struck, the modifiers
// come up. On sway that is one wtype run, "-M alt -k Tab -m alt".
bool WaylandSession::key(const QString &combination) const
{
    if (m_compositor != Compositor::Sway)
        return keyByCodes(combination);
    QStringList parts = combination.split(QLatin1Char('+'));
    // The last part is the key itself. It keeps its case, because wtype takes key names like "Tab"
    // as they are spelled; modifiers may be written in either case.
    const QString key = parts.takeLast();
    QStringList arguments;
    for (QString modifier : parts) {
        modifier = modifier.toLower();
        if (modifier == QLatin1String("super"))
            modifier = QStringLiteral("logo");
        // Refused before wtype runs, so a mistyped modifier does not leave half a combination
        // pressed.
        if (!Modifiers.contains(modifier))
            return false;
        arguments << QStringLiteral("-M") << modifier;
    }
    arguments << QStringLiteral("-k") << key;
    // Released in reverse, as fingers would: "ctrl+shift+a" ends with "-m shift -m ctrl". The loop
    // above changed copies, so "super" has to be turned into "logo" again.
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        QString modifier = it->toLower();
        arguments << QStringLiteral("-m")
                  << (modifier == QLatin1String("super") ? QStringLiteral("logo") : modifier);
    }
    return wtype(arguments);
}

// The way for GNOME and kwin: the combination becomes one line of key codes for the helper,
// positive to press and negative to release. "alt+Tab" gives "56 15 -15 -56".
bool WaylandSession::keyByCodes(const QString &combination) const
{
    if (!m_keyHelper)
        return false;
    QStringList parts = combination.split(QLatin1Char('+'));
    QList<int> codes;
    for (int i = 0; i < parts.size(); ++i) {
        // Modifiers are lowered to match the table; the last part is not, since names such as
        // "Tab" and "Super_L" have capitals there. A lone "super" is the last part and works as a
        // key.
        const QString name = i + 1 < parts.size() ? parts.at(i).toLower() : parts.at(i);
        const int code = evdevCode(name);
        // The whole combination is looked up before anything is sent, so an unknown name presses
        // nothing.
        if (code == 0)
            return false;
        codes << code;
    }
    QByteArray line;
    for (int code : codes)
        line += QByteArray::number(code) + ' ';
    for (auto it = codes.crbegin(); it != codes.crend(); ++it)
        line += QByteArray::number(-*it) + ' ';
    return tellKeyHelper(line);
}

// Moves `fingers` fingers from a point by an offset. Three fingers from (640, 400) by (0, -200)
// are sent as "swipe 3 640 400 0 -200". Sessions without touch refuse, as their helper was started
// without --touch.
bool WaylandSession::swipe(int fingers, const QPoint &from, const QPoint &by) const
{
    if (!m_touch)
        return false;
    return tellKeyHelper(QStringLiteral("swipe %1 %2 %3 %4 %5")
                             .arg(fingers)
                             .arg(from.x())
                             .arg(from.y())
                             .arg(by.x())
                             .arg(by.y())
                             .toLatin1());
}

// Sends the helper one command and waits up to 5 seconds for its "ok". False means no answer came;
// the command may still have been carried out.
bool WaylandSession::tellKeyHelper(const QByteArray &line) const
{
    if (!m_keyHelper)
        return false;
    // Drops what is left of earlier answers, so that a late "ok" is not taken for this command's.
    m_keyHelper->readAllStandardOutput();
    m_keyHelper->write(line + '\n');
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (!out.contains("ok") && clock.elapsed() < 5000 && m_keyHelper->state() == QProcess::Running) {
        // With no event loop running, this wait is also what gets the written line out to the
        // helper.
        m_keyHelper->waitForReadyRead(200);
        out += m_keyHelper->readAllStandardOutput();
    }
    return out.contains("ok");
}

bool WaylandSession::sway(const QString &command) const
{
    const Result result = run(QStringLiteral("swaymsg"), { command });
    // swaymsg fails when sway could not carry the command out.
    return result.ok;
}

// The titles of the windows on one of sway's outputs, whichever workspace there they are in. A
// failed swaymsg gives the same empty list as an output without windows.
QStringList WaylandSession::titlesOn(const QString &output) const
{
    const Result result
        = run(QStringLiteral("swaymsg"), { QStringLiteral("-t"), QStringLiteral("get_tree") });
    QStringList titles;
    if (!result.ok)
        return titles;
    // The children of the tree's root are the outputs, so the name is compared at that level and
    // the windows are gathered from below the match.
    for (const QJsonValue &node :
        QJsonDocument::fromJson(result.out).object().value(QStringLiteral("nodes")).toArray())
        if (node.toObject().value(QStringLiteral("name")).toString() == output)
            collectTitles(node.toObject(), titles);
    return titles;
}

QStringList WaylandSession::activeOutputs() const
{
    const Result result
        = run(QStringLiteral("swaymsg"), { QStringLiteral("-t"), QStringLiteral("get_outputs") });
    QStringList names;
    if (!result.ok)
        return names;
    // Unlike the tree, this answer is an array at the top. Outputs that are switched off are
    // listed too, hence the test for "active".
    for (const QJsonValue &output : QJsonDocument::fromJson(result.out).array())
        if (output.toObject().value(QStringLiteral("active")).toBool())
            names << output.toObject().value(QStringLiteral("name")).toString();
    return names;
}

// The focused window's node from sway's tree, or an empty object. The functions below read their
// field from it and so give an empty text or false when no window has the focus.
QJsonObject WaylandSession::focusedWindow() const
{
    if (m_compositor != Compositor::Sway)
        return {};
    const Result result
        = run(QStringLiteral("swaymsg"), { QStringLiteral("-t"), QStringLiteral("get_tree") });
    if (!result.ok)
        return {};
    const QJsonObject node = focusedNode(QJsonDocument::fromJson(result.out).object());
    const QString type = node.value(QStringLiteral("type")).toString();
    // On an empty workspace sway marks the workspace itself as focused; that is not a window and
    // counts as none.
    return type == QLatin1String("con") || type == QLatin1String("floating_con") ? node : QJsonObject();
}

QString WaylandSession::focusedApp() const
{
    const QJsonObject node = focusedWindow();
    const QString app = node.value(QStringLiteral("app_id")).toString();
    // Falls back on the title for a window that gives no app_id.
    return app.isEmpty() ? node.value(QStringLiteral("name")).toString() : app;
}

QString WaylandSession::focusedTitle() const
{
    return focusedWindow().value(QStringLiteral("name")).toString();
}

bool WaylandSession::focusedIsFullScreen() const
{
    // The mode is a number, 0 when the window is not full screen; a missing field reads as 0 as
    // well.
    return focusedWindow().value(QStringLiteral("fullscreen_mode")).toInt() != 0;
}

// Works on sway alone: elsewhere focusedApp() stays empty, so waiting for a named program runs out
// the time. Each try runs swaymsg, so the wait can last somewhat longer than `timeoutMs`.
bool WaylandSession::waitForFocus(const QString &app, int timeoutMs) const
{
    return waitUntil([&] { return focusedApp() == app; }, timeoutMs);
}

QImage WaylandSession::screenshot() const
{
    // "-" makes grim write the picture, a PNG, to standard output, so no file is left behind. A
    // null image means that grim failed or its output could not be read.
    const Result result = run(QStringLiteral("grim"), { QStringLiteral("-") });
    return result.ok ? QImage::fromData(result.out, "PNG") : QImage();
}
