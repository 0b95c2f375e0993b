#include "x11session.h"
#include "processgroups.h"
#include "programrun.h"
#include "waituntil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

bool serverAnswers(const QString &display)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool ok = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return ok;
}

void stopProcess(QProcess *process, int timeoutMs)
{
    ProcessGroups::stop(process, timeoutMs);
    delete process;
}

// A property of `window` as bytes, empty when it is missing or the window is gone.
QByteArray property(xcb_connection_t *connection, quint32 window, quint32 atom)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection,
        xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096), &error);
    free(error);
    QByteArray value;
    // The value's length is already counted in bytes, whatever the item size.
    if (reply && reply->type != XCB_NONE)
        value = QByteArray(
            static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

bool hasProperty(xcb_connection_t *connection, quint32 window, quint32 atom)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), &error);
    free(error);
    const bool has = reply && reply->type != XCB_NONE;
    free(reply);
    return has;
}

quint32 internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply
        = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, strlen(name), name), nullptr);
    const quint32 atom = reply ? reply->atom : XCB_NONE;
    free(reply);
    return atom;
}

// A window manager announces itself by owning the WM_S<screen> selection, and is done
// setting up once it publishes its list of clients. A window mapped in between may wait
// seconds before it is managed, so the session waits for both.
bool windowManagerReady(const QString &display)
{
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool ready = false;
    if (!xcb_connection_has_error(connection)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, internAtom(connection, "WM_S0")), nullptr);
        ready = owner && owner->owner != XCB_NONE
            && hasProperty(connection, root, internAtom(connection, "_NET_CLIENT_LIST"));
        free(owner);
    }
    xcb_disconnect(connection);
    return ready;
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
    // Qt programs want a private runtime folder and complain when there is none.
    QDir(m_home.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(
        m_home.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!startServer(options.screen) || !splitIntoMonitors(options.monitors))
        return;
    if (options.windowManager && !startWindowManager(options.openboxKeybinds))
        return;
    if (!connect())
        return;
    m_ready = true;
}

X11Session::~X11Session()
{
    if (m_connection)
        xcb_disconnect(m_connection);
    while (!m_programs.isEmpty())
        stopProcess(m_programs.takeLast(), 3000);
    if (m_windowManager)
        stopProcess(m_windowManager, 3000);
    if (m_server)
        stopProcess(m_server, 3000);
}

bool X11Session::connect()
{
    m_connection = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        m_error = QStringLiteral("could not connect to the session's server");
        return false;
    }
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    m_wmState = internAtom(m_connection, "WM_STATE");
    m_netWmName = internAtom(m_connection, "_NET_WM_NAME");
    m_utf8String = internAtom(m_connection, "UTF8_STRING");
    m_netClientList = internAtom(m_connection, "_NET_CLIENT_LIST");
    return true;
}

QString X11Session::windowName(quint32 window) const
{
    const QByteArray netName = property(m_connection, window, m_netWmName);
    if (!netName.isEmpty())
        return QString::fromUtf8(netName);
    return QString::fromLatin1(property(m_connection, window, XCB_ATOM_WM_NAME));
}

// The focus may sit on a child of a program's window; the program's window is the nearest
// ancestor that the window manager manages (it carries WM_STATE).
quint32 X11Session::clientWindowOf(quint32 window) const
{
    quint32 current = window;
    for (int depth = 0; depth < 16 && current != XCB_NONE && current != m_root; ++depth) {
        if (hasProperty(m_connection, current, m_wmState))
            return current;
        xcb_generic_error_t *error = nullptr;
        xcb_query_tree_reply_t *tree
            = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, current), &error);
        free(error);
        current = tree ? tree->parent : XCB_NONE;
        free(tree);
    }
    return window;
}

// The windows of programs: the window manager's list when it keeps one, otherwise the
// children of the root.
QList<quint32> X11Session::topLevelWindows() const
{
    QList<quint32> windows;
    if (!m_connection)
        return windows;
    const QByteArray list = property(m_connection, m_root, m_netClientList);
    if (!list.isEmpty()) {
        for (qsizetype i = 0; i + 4 <= list.size(); i += 4)
            windows << *reinterpret_cast<const quint32 *>(list.constData() + i);
        return windows;
    }
    xcb_query_tree_reply_t *tree
        = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
    if (tree) {
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            windows << children[i];
    }
    free(tree);
    return windows;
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
        ProcessGroups::adopt(server);
        // Its log goes to a file: a pipe nobody reads would stall the server once full.
        server->setStandardOutputFile(QProcess::nullDevice());
        server->setStandardErrorFile(m_home.filePath(QStringLiteral("xvfb.log")));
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
    QFile log(m_home.filePath(QStringLiteral("xvfb.log")));
    if (log.open(QIODevice::ReadOnly))
        m_error += QStringLiteral(": ") + QString::fromLocal8Bit(log.readAll().right(400));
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
    QProcessEnvironment environment = this->environment();
    environment.insert(extra);
    const QString logName = m_home.filePath(QStringLiteral("openbox.log"));
    auto *wm = new QProcess;
    ProcessGroups::adopt(wm);
    wm->setProcessEnvironment(environment);
    wm->setProcessChannelMode(QProcess::MergedChannels);
    wm->setStandardOutputFile(logName);
    wm->start(QStringLiteral("openbox"), arguments);
    if (!wm->waitForStarted(5000)) {
        delete wm;
        m_error = QStringLiteral("openbox could not be started");
        return false;
    }
    // Kept apart from the programs so that it is stopped after them.
    m_windowManager = wm;
    if (!waitUntil([&] { return wm->state() != QProcess::Running || windowManagerReady(m_display); }, 10000)
        || wm->state() != QProcess::Running) {
        QFile log(logName);
        log.open(QIODevice::ReadOnly);
        m_error = QStringLiteral("openbox did not take the screen: ")
            + QString::fromLocal8Bit(log.readAll().right(400));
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
    // A private X session, whatever session the tests were started from: the toy's lock
    // counts an X11 grab only outside a Wayland session.
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("x11"));
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.filePath(QStringLiteral("runtime")));
    // Programs under test keep their settings in the session's own home, and their web
    // requests go to a proxy port where nothing listens: a test never writes the
    // developer's settings nor reaches the real maker's server. Tests that want a server
    // pass their own proxy variables to start().
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("programs-config")));
    const QString nowhere = QStringLiteral("http://127.0.0.1:9");
    environment.insert(QStringLiteral("http_proxy"), nowhere);
    environment.insert(QStringLiteral("https_proxy"), nowhere);
    environment.remove(QStringLiteral("no_proxy"));
    environment.remove(QStringLiteral("HTTP_PROXY"));
    environment.remove(QStringLiteral("HTTPS_PROXY"));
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
    ProcessGroups::adopt(process);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, arguments);
    if (!process->waitForStarted(5000)) {
        delete process;
        return nullptr;
    }
    m_programs.append(process);
    return process;
}

QProcess *X11Session::startPlimzy(const QStringList &arguments, const QProcessEnvironment &extraEnvironment)
{
    const QString folder = qEnvironmentVariable("PLIMZY_BIN_DIR");
    if (folder.isEmpty())
        return nullptr;
    if (m_display.isEmpty())
        return nullptr;
    auto *process = new QProcess;
    ProcessGroups::adopt(process);
    QProcessEnvironment environment = this->environment();
    environment.insert(extraEnvironment);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
    // An outline font: the bitmap fonts xterm asks for by default are not installed.
    return start(QStringLiteral("xterm"),
        { QStringLiteral("-T"), title, QStringLiteral("-fa"), QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("-geometry"), QStringLiteral("80x24+40+40") });
}

bool X11Session::splitIntoMonitors(const QList<QPair<QString, QRect>> &monitors)
{
    if (monitors.isEmpty())
        return true;
    // The server's one output belongs to a monitor of its own until another monitor takes
    // it, and a monitor may take it only while some other monitor is there: the last one
    // takes it. Programs take the monitor listed first as the primary one; that one holds
    // no output, so a test may take it away as it may any other.
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const auto &[name, geometry] = monitors.at(i);
        const bool last = i == monitors.size() - 1;
        if (!setMonitorOn(name, geometry, last && i > 0 ? QStringLiteral("screen") : QStringLiteral("none")))
            return fail(QStringLiteral("xrandr could not add the monitor ") + name);
    }
    return true;
}

bool X11Session::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool X11Session::setMonitor(const QString &name, const QRect &geometry) const
{
    return setMonitorOn(name, geometry, QStringLiteral("none"));
}

bool X11Session::setMonitorOn(const QString &name, const QRect &geometry, const QString &output) const
{
    // Sizes in millimetres as at 96 dpi.
    const QString size = QStringLiteral("%1/%2x%3/%4+%5+%6")
                             .arg(geometry.width())
                             .arg(geometry.width() * 254 / 960)
                             .arg(geometry.height())
                             .arg(geometry.height() * 254 / 960)
                             .arg(geometry.x())
                             .arg(geometry.y());
    const Result result
        = run(QStringLiteral("xrandr"), { QStringLiteral("--setmonitor"), name, size, output });
    return result.finished && result.exitCode == 0;
}

bool X11Session::deleteMonitor(const QString &name) const
{
    const Result result = run(QStringLiteral("xrandr"), { QStringLiteral("--delmonitor"), name });
    return result.finished && result.exitCode == 0;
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
    ProcessGroups::adopt(&process);
    process.setProcessEnvironment(environment());
    const ProgramRun run = runToEnd(process, program, arguments, timeoutMs);
    // A program killed by a signal has no exit code, but it did finish.
    result.finished = run.finished && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = run.exitCode;
    result.out = run.out;
    result.err = run.err;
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
    if (!m_connection)
        return 0;
    xcb_get_input_focus_reply_t *reply
        = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    quint32 focus = reply ? reply->focus : XCB_NONE;
    free(reply);
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return 0;
    return clientWindowOf(focus);
}

QString X11Session::focusedWindowName() const
{
    const quint64 window = focusedWindow();
    return window ? windowName(quint32(window)) : QString();
}

quint64 X11Session::waitForWindow(const QString &name, int timeoutMs) const
{
    quint64 found = 0;
    waitUntil(
        [&] {
            for (const quint32 window : topLevelWindows()) {
                xcb_generic_error_t *error = nullptr;
                xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                    m_connection, xcb_get_window_attributes(m_connection, window), &error);
                free(error);
                const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
                free(attributes);
                if (viewable && windowName(window) == name) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool X11Session::waitForPopup(bool shown, int timeoutMs) const
{
    const auto popupShown = [this] {
        if (!m_connection)
            return false;
        xcb_query_tree_reply_t *tree
            = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return false;
        bool found = false;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool mapped = attributes && attributes->override_redirect
                && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            // openbox keeps a 1 x 1 one of its own mapped.
            xcb_get_geometry_reply_t *geometry = mapped
                ? xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, children[i]), nullptr)
                : nullptr;
            found = geometry && geometry->width > 1 && geometry->height > 1;
            free(geometry);
        }
        free(tree);
        return found;
    };
    return waitUntil([&] { return popupShown() == shown; }, timeoutMs);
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

bool X11Session::keyboardGrabbed() const
{
    if (!m_connection)
        return false;
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(m_connection,
        xcb_grab_keyboard(
            m_connection, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const uint8_t status = reply ? reply->status : uint8_t(XCB_GRAB_STATUS_NOT_VIEWABLE);
    free(reply);
    if (status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }
    return status == XCB_GRAB_STATUS_ALREADY_GRABBED;
}

QImage X11Session::screenshot() const
{
    // Straight from the server over our own connection: quick enough to catch a letter in
    // its one second even on a busy machine. The screen is 24-bit colour in 32-bit pixels,
    // which is QImage's RGB32 on every little-endian machine.
    if (m_connection) {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        xcb_get_image_reply_t *image = xcb_get_image_reply(m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, 0, 0, screen->width_in_pixels,
                screen->height_in_pixels, ~0u),
            nullptr);
        const int width = screen->width_in_pixels, height = screen->height_in_pixels;
        if (image && image->depth == 24 && xcb_get_image_data_length(image) == width * height * 4) {
            QImage shot(width, height, QImage::Format_RGB32);
            std::memcpy(shot.bits(), xcb_get_image_data(image), std::size_t(width) * height * 4);
            std::free(image);
            return shot;
        }
        std::free(image);
    }
    const Result result = run(QStringLiteral("import"),
        { QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-") });
    if (!result.finished || result.exitCode != 0)
        return {};
    return QImage::fromData(result.out, "PNG");
}
