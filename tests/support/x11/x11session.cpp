#include "x11session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

namespace {

// Extended regular expression that matches `text` exactly, for xdotool's --name.
QString exactPattern(const QString &text)
{
    static const QString special = QStringLiteral(".[]()*+?{}|^$\\");
    QString pattern = QStringLiteral("^");
    for (const QChar c : text) {
        if (special.contains(c))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    return pattern + QLatin1Char('$');
}

bool serverAnswers(const QString &display)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool ok = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return ok;
}

// A window manager announces itself by owning the WM_S<screen> selection.
bool windowManagerOwnsScreen(const QString &display)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool owned = false;
    if (!xcb_connection_has_error(connection)) {
        const char name[] = "WM_S0";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        if (atom) {
            xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_NONE;
            free(owner);
            free(atom);
        }
    }
    xcb_disconnect(connection);
    return owned;
}

void stopProcess(QProcess *process, int timeoutMs)
{
    if (process->state() != QProcess::NotRunning) {
        process->terminate(); // SIGTERM to this process id only
        if (!process->waitForFinished(timeoutMs)) {
            process->kill();
            process->waitForFinished(timeoutMs);
        }
    }
    delete process;
}

} // namespace

X11Session::X11Session()
    : X11Session(Options {})
{
}

X11Session::X11Session(const Options &options)
    : m_options(options)
{
    if (!m_home.isValid()) {
        m_error = QStringLiteral("no temporary folder for the session");
        return;
    }
    if (!startServer(options.screen))
        return;
    if (options.windowManager && !startWindowManager(options.openboxKeybinds))
        return;
    m_ready = true;
}

X11Session::~X11Session()
{
    while (!m_programs.isEmpty())
        stopProcess(m_programs.takeLast(), 3000);
    if (m_windowManager)
        stopProcess(m_windowManager, 3000);
    if (m_server)
        stopProcess(m_server, 3000);
}

bool X11Session::waitUntil(const std::function<bool()> &condition, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (condition())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(20);
    }
}

bool X11Session::startServer(const QSize &screen)
{
    const QString geometry = QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height());
    // Several sessions may start at once (tests of other engineers, a developer's own X
    // server), so a number that is taken shows up either as a lock file or as a server
    // that gives up at once; both move us on to the next one.
    for (int number = 90; number < 160; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        const QString display = QStringLiteral(":%1").arg(number);
        auto *server = new QProcess;
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server->setStandardOutputFile(QProcess::nullDevice());
        server->start(QStringLiteral("Xvfb"),
            { display, QStringLiteral("-screen"), QStringLiteral("0"), geometry, QStringLiteral("-nolisten"),
                QStringLiteral("tcp"), QStringLiteral("-noreset") });
        if (!server->waitForStarted(5000)) {
            delete server;
            m_error = QStringLiteral("Xvfb could not be started");
            return false;
        }
        const bool up = waitUntil(
            [&] { return server->state() != QProcess::Running || serverAnswers(display); }, 10000);
        if (up && server->state() == QProcess::Running) {
            m_server = server;
            m_display = display;
            return true;
        }
        stopProcess(server, 2000);
    }
    m_error = QStringLiteral("no free display number for Xvfb");
    return false;
}

bool X11Session::startWindowManager(const QString &keybinds)
{
    QStringList arguments;
    if (!keybinds.isEmpty()) {
        QFile stock(QStringLiteral("/etc/xdg/openbox/rc.xml"));
        if (!stock.open(QIODevice::ReadOnly)) {
            m_error = QStringLiteral("openbox's stock configuration is missing");
            return false;
        }
        QString config = QString::fromUtf8(stock.readAll());
        const qsizetype end = config.indexOf(QStringLiteral("</keyboard>"));
        if (end < 0) {
            m_error = QStringLiteral("openbox's stock configuration has no keyboard section");
            return false;
        }
        config.insert(end, keybinds + QLatin1Char('\n'));
        QFile mine(m_home.filePath(QStringLiteral("rc.xml")));
        if (!mine.open(QIODevice::WriteOnly) || mine.write(config.toUtf8()) < 0) {
            m_error = QStringLiteral("could not write openbox's configuration");
            return false;
        }
        arguments << QStringLiteral("--config-file") << mine.fileName();
    }
    // Its own configuration folders keep the developer's openbox settings out of the test.
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    extra.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    QProcess *wm = start(QStringLiteral("openbox"), arguments, extra);
    if (!wm) {
        m_error = QStringLiteral("openbox could not be started");
        return false;
    }
    // The session keeps the window manager apart from the programs so it is stopped after
    // them.
    m_programs.removeAll(wm);
    m_windowManager = wm;
    if (!waitUntil(
            [&] { return wm->state() != QProcess::Running || windowManagerOwnsScreen(m_display); }, 10000)
        || wm->state() != QProcess::Running) {
        m_error = QStringLiteral("openbox did not take the screen: ")
            + QString::fromLocal8Bit(wm->readAllStandardError());
        return false;
    }
    return true;
}

QProcessEnvironment X11Session::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

qint64 X11Session::windowManagerPid() const
{
    return m_windowManager && m_windowManager->state() == QProcess::Running ? m_windowManager->processId()
                                                                            : 0;
}

QProcess *X11Session::start(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &extraEnvironment)
{
    if (m_display.isEmpty())
        return nullptr;
    QProcessEnvironment environment = this->environment();
    environment.insert(extraEnvironment);
    auto *process = new QProcess;
    process->setProcessEnvironment(environment);
    process->start(program, arguments);
    if (!process->waitForStarted(5000)) {
        delete process;
        return nullptr;
    }
    m_programs.append(process);
    return process;
}

QProcess *X11Session::startPlimzy(const QStringList &arguments)
{
    const QString folder = qEnvironmentVariable("PLIMZY_BIN_DIR");
    if (folder.isEmpty())
        return nullptr;
    if (m_display.isEmpty())
        return nullptr;
    auto *process = new QProcess;
    process->setProcessEnvironment(environment());
    process->setWorkingDirectory(folder);
    process->start(QDir(folder).filePath(QStringLiteral("plimzy")), arguments);
    if (!process->waitForStarted(5000)) {
        delete process;
        return nullptr;
    }
    m_programs.append(process);
    return process;
}

QProcess *X11Session::startXterm(const QString &title)
{
    return start(QStringLiteral("xterm"),
        { QStringLiteral("-T"), title, QStringLiteral("-geometry"), QStringLiteral("80x24+40+40") });
}

void X11Session::stop(QProcess *process, int timeoutMs)
{
    if (process && m_programs.removeAll(process) > 0)
        stopProcess(process, timeoutMs);
}

X11Session::Result X11Session::run(const QString &program, const QStringList &arguments, int timeoutMs) const
{
    Result result;
    if (m_display.isEmpty())
        return result;
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QString X11Session::xdotool(const QStringList &arguments, int timeoutMs) const
{
    const Result result = run(QStringLiteral("xdotool"), arguments, timeoutMs);
    return QString::fromLocal8Bit(result.out).trimmed();
}

bool X11Session::key(const QStringList &combinations, int delayMs) const
{
    const Result result = run(QStringLiteral("xdotool"),
        QStringList { QStringLiteral("key"), QStringLiteral("--delay"), QString::number(delayMs) }
            + combinations);
    return result.finished && result.exitCode == 0;
}

bool X11Session::type(const QString &text) const
{
    const Result result = run(QStringLiteral("xdotool"),
        { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("12"), text });
    return result.finished && result.exitCode == 0;
}

quint64 X11Session::focusedWindow() const
{
    const Result result = run(QStringLiteral("xdotool"), { QStringLiteral("getwindowfocus") });
    return result.finished && result.exitCode == 0 ? QString::fromLatin1(result.out).trimmed().toULongLong()
                                                   : 0;
}

QString X11Session::focusedWindowName() const
{
    const Result result = run(
        QStringLiteral("xdotool"), { QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname") });
    return result.finished && result.exitCode == 0 ? QString::fromUtf8(result.out).trimmed() : QString();
}

quint64 X11Session::waitForWindow(const QString &name, int timeoutMs) const
{
    quint64 window = 0;
    waitUntil(
        [&] {
            const QString ids = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--name"), exactPattern(name) });
            window = ids.section(QLatin1Char('\n'), 0, 0).toULongLong();
            return window != 0;
        },
        timeoutMs);
    return window;
}

bool X11Session::waitForFocus(const QString &name, int timeoutMs) const
{
    return waitUntil([&] { return focusedWindowName() == name; }, timeoutMs);
}

bool X11Session::activate(quint64 window, int timeoutMs) const
{
    run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QString::number(window) }, timeoutMs);
    return waitUntil([&] { return focusedWindow() == window; }, timeoutMs);
}

bool X11Session::click(int x, int y, int button) const
{
    const Result result = run(QStringLiteral("xdotool"),
        { QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
            QString::number(button) });
    return result.finished && result.exitCode == 0;
}

QImage X11Session::screenshot() const
{
    const Result result = run(QStringLiteral("import"),
        { QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-") });
    if (!result.finished || result.exitCode != 0)
        return {};
    return QImage::fromData(result.out, "PNG");
}
