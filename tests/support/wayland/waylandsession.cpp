#include "waylandsession.h"
#include "processgroups.h"
#include "programrun.h"
#include "waituntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// The node sway has focused: the deepest one marked so.
QJsonObject focusedNode(const QJsonObject &node)
{
    for (const char *children : { "nodes", "floating_nodes" })
        for (const QJsonValue &child : node.value(QLatin1String(children)).toArray()) {
            const QJsonObject found = focusedNode(child.toObject());
            if (!found.isEmpty())
                return found;
        }
    return node.value(QStringLiteral("focused")).toBool() ? node : QJsonObject();
}

const QStringList Modifiers { QStringLiteral("shift"), QStringLiteral("ctrl"), QStringLiteral("alt"),
    QStringLiteral("logo"), QStringLiteral("win"), QStringLiteral("altgr") };

} // namespace

WaylandSession::WaylandSession(const QString &config)
    // In /tmp whatever TMPDIR says: the session's user must be able to reach it.
    : m_dir(QStringLiteral("/tmp/plimzy-wayland-XXXXXX"))
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder for the session");
        return;
    }
    if (!chooseUser() || !makeFolders() || !startSway(config))
        return;
    m_ready = true;
    // With no real input devices the seat has a keyboard only while a virtual one exists.
    // Each wtype run brings its own and takes it away again, too soon for a program to make
    // a keyboard of its own from the seat's news; a wtype that just waits keeps one there.
    if (!start(QStringLiteral("wtype"), { QStringLiteral("-s"), QStringLiteral("86400000") })
        || !waitUntil(
            [this] {
                return run(QStringLiteral("swaymsg"), { QStringLiteral("-t"), QStringLiteral("get_inputs") })
                    .out.contains("\"keyboard\"");
            },
            10000)) {
        m_ready = false;
        m_error = QStringLiteral("no keyboard on the seat");
    }
}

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
}

bool WaylandSession::chooseUser()
{
    if (::geteuid() != 0) {
        m_uid = ::getuid();
        m_gid = ::getgid();
        return true;
    }
    const QByteArray name = qEnvironmentVariableIsSet("PLIMZY_WAYLAND_USER") ? qgetenv("PLIMZY_WAYLAND_USER")
                                                                             : QByteArray("plimzy-test");
    if (!::getpwnam(name.constData())) {
        QProcess::execute(QStringLiteral("useradd"),
            { QStringLiteral("--system"), QStringLiteral("--no-create-home"), QStringLiteral("--shell"),
                QStringLiteral("/usr/sbin/nologin"), QString::fromLocal8Bit(name) });
    }
    const passwd *user = ::getpwnam(name.constData());
    if (!user || user->pw_uid == 0) {
        m_error = QStringLiteral("no unprivileged user %1 to run sway as").arg(QString::fromLocal8Bit(name));
        return false;
    }
    m_uid = user->pw_uid;
    m_gid = user->pw_gid;
    m_switchUser = true;
    return true;
}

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
    if (m_switchUser) {
        for (const QString &path : { dir.path(), dir.filePath(QStringLiteral("runtime")),
                 dir.filePath(QStringLiteral("home")), dir.filePath(QStringLiteral("markers")),
                 dir.filePath(QStringLiteral("app")), dir.filePath(QStringLiteral("config")) })
            if (::chown(QFile::encodeName(path).constData(), m_uid, m_gid) != 0) {
                m_error = QStringLiteral("could not hand %1 to the session's user").arg(path);
                return false;
            }
    }
    return shareSanitizerOptions();
}

// A sanitizer build of the toy reads the sanitizers' options from the environment, and
// their suppression files must be where the session's user can read them.
bool WaylandSession::shareSanitizerOptions()
{
    static const QRegularExpression suppressions(QStringLiteral("suppressions=([^:]+)"));
    for (const char *name : { "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS" }) {
        QString options = qEnvironmentVariable(name);
        if (options.isEmpty())
            continue;
        const QRegularExpressionMatch found = suppressions.match(options);
        if (found.hasMatch()) {
            const QString copy = m_dir.filePath(
                QStringLiteral("app/") + QString::fromLatin1(name).toLower() + QStringLiteral(".supp"));
            if (!QFile::copy(found.captured(1), copy)) {
                m_error = QStringLiteral("could not copy %1").arg(found.captured(1));
                return false;
            }
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            options.replace(found.capturedStart(1), found.capturedLength(1), copy);
        }
        m_sanitizerOptions.insert(QLatin1String(name), options);
    }
    return true;
}

QString WaylandSession::markers() const
{
    return m_dir.filePath(QStringLiteral("markers"));
}

void WaylandSession::adopt(QProcess *process) const
{
    const bool switchUser = m_switchUser;
    const uid_t uid = m_uid;
    const gid_t gid = m_gid;
    ProcessGroups::adopt(process, [switchUser, uid, gid] {
        if (!switchUser)
            return;
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(127);
    });
}

bool WaylandSession::startSway(const QString &config)
{
    const QString configFile = m_dir.filePath(QStringLiteral("sway.config"));
    QFile file(configFile);
    // No X server, one output of a fixed size; the test's own lines come last.
    const QString text = QStringLiteral("xwayland disable\n"
                                        "output HEADLESS-1 resolution 1280x800\n"
                                        "default_border none\n")
        + QString(config).replace(QStringLiteral("%MARKERS%"), markers()) + QLatin1Char('\n');
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        m_error = QStringLiteral("could not write sway's configuration");
        return false;
    }
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
    environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.insert(QStringLiteral("WLR_HEADLESS_OUTPUTS"), QStringLiteral("1"));

    m_sway = new QProcess;
    adopt(m_sway);
    m_sway->setProcessEnvironment(environment);
    m_sway->setWorkingDirectory(m_dir.filePath(QStringLiteral("home")));
    m_sway->setStandardOutputFile(QProcess::nullDevice());
    m_sway->setStandardErrorFile(m_dir.filePath(QStringLiteral("sway.log")));
    m_sway->start(QStringLiteral("sway"), { QStringLiteral("-c"), configFile });
    if (!m_sway->waitForStarted(5000)) {
        m_error = QStringLiteral("sway could not be started");
        return false;
    }
    const QDir runtime(m_dir.filePath(QStringLiteral("runtime")));
    const bool up = waitUntil(
        [&] {
            if (m_sway->state() != QProcess::Running)
                return true;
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
    if (!up || m_sway->state() != QProcess::Running) {
        QFile log(m_dir.filePath(QStringLiteral("sway.log")));
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("sway did not come up: ") + QString::fromLocal8Bit(log.readAll().right(600));
        return false;
    }
    return true;
}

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
    environment.insert(m_sanitizerOptions);
    return environment;
}

QProcess *WaylandSession::start(const QString &program, const QStringList &arguments)
{
    if (!m_ready)
        return nullptr;
    auto *process = new QProcess;
    adopt(process);
    process->setProcessEnvironment(environment());
    process->setWorkingDirectory(m_dir.filePath(QStringLiteral("app")));
    process->start(program, arguments);
    if (!process->waitForStarted(5000)) {
        delete process;
        return nullptr;
    }
    m_programs.append(process);
    return process;
}

QProcess *WaylandSession::startPlimzy()
{
    const QDir from(qEnvironmentVariable("PLIMZY_BIN_DIR"));
    const QDir to(m_dir.filePath(QStringLiteral("app")));
    if (!m_ready || !from.exists(QStringLiteral("plimzy")))
        return nullptr;
    // The toy and what ships beside it (the files that are not programs): its version
    // block is in the executable itself, its sounds and licence are found beside it.
    for (const QFileInfo &entry : from.entryInfoList(QDir::Files)) {
        if (entry.isExecutable() && entry.fileName() != QLatin1String("plimzy"))
            continue;
        const QString target = to.filePath(entry.fileName());
        QFile::remove(target);
        if (!QFile::copy(entry.filePath(), target))
            return nullptr;
        if (m_switchUser && ::chown(QFile::encodeName(target).constData(), m_uid, m_gid) != 0)
            return nullptr;
    }
    return start(to.filePath(QStringLiteral("plimzy")));
}

void WaylandSession::stop(QProcess *process, int timeoutMs)
{
    if (process && m_programs.removeAll(process) > 0) {
        ProcessGroups::stop(process, timeoutMs);
        delete process;
    }
}

WaylandSession::Result WaylandSession::run(
    const QString &program, const QStringList &arguments, int timeoutMs) const
{
    Result result;
    if (!m_ready)
        return result;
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

bool WaylandSession::key(const QString &combination) const
{
    QStringList parts = combination.split(QLatin1Char('+'));
    const QString key = parts.takeLast();
    QStringList arguments;
    for (QString modifier : parts) {
        modifier = modifier.toLower();
        if (modifier == QLatin1String("super"))
            modifier = QStringLiteral("logo");
        if (!Modifiers.contains(modifier))
            return false;
        arguments << QStringLiteral("-M") << modifier;
    }
    arguments << QStringLiteral("-k") << key;
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        QString modifier = it->toLower();
        arguments << QStringLiteral("-m")
                  << (modifier == QLatin1String("super") ? QStringLiteral("logo") : modifier);
    }
    return wtype(arguments);
}

QJsonObject WaylandSession::focusedWindow() const
{
    const Result result
        = run(QStringLiteral("swaymsg"), { QStringLiteral("-t"), QStringLiteral("get_tree") });
    if (!result.ok)
        return {};
    const QJsonObject node = focusedNode(QJsonDocument::fromJson(result.out).object());
    const QString type = node.value(QStringLiteral("type")).toString();
    return type == QLatin1String("con") || type == QLatin1String("floating_con") ? node : QJsonObject();
}

QString WaylandSession::focusedApp() const
{
    const QJsonObject node = focusedWindow();
    const QString app = node.value(QStringLiteral("app_id")).toString();
    return app.isEmpty() ? node.value(QStringLiteral("name")).toString() : app;
}

QString WaylandSession::focusedTitle() const
{
    return focusedWindow().value(QStringLiteral("name")).toString();
}

bool WaylandSession::waitForFocus(const QString &app, int timeoutMs) const
{
    return waitUntil([&] { return focusedApp() == app; }, timeoutMs);
}

QImage WaylandSession::screenshot() const
{
    const Result result = run(QStringLiteral("grim"), { QStringLiteral("-") });
    return result.ok ? QImage::fromData(result.out, "PNG") : QImage();
}
