#include "soundserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <sys/prctl.h>

namespace {

// How long a server may take to come up, and an output to become usable, on a loaded machine.
constexpr int StartMs = 15000;
constexpr int OutputMs = 10000;

// A session bus that only this server's processes use: anyone may own any name, and no
// service is ever started on demand, so nothing runs that the test did not start.
const char BusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

void stopProcess(QProcess *&process)
{
    if (!process)
        return;
    if (process->state() != QProcess::NotRunning) {
        process->terminate(); // SIGTERM to this process id only
        // A hung (stopped) process only acts on the signal once it runs again.
        ::kill(pid_t(process->processId()), SIGCONT);
        if (!process->waitForFinished(3000)) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    delete process;
    process = nullptr;
}

bool runs(const QProcess *process)
{
    return process && process->state() == QProcess::Running;
}

} // namespace

SoundServer::SoundServer(Kind kind, const QString &firstOutput)
    : m_kind(kind)
    , m_outputs { firstOutput }
    , m_default(firstOutput)
{
    if (!m_home.isValid()) {
        m_error = QStringLiteral("no temporary folder for the sound server");
        return;
    }
    m_runtime = m_home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(m_runtime + QStringLiteral("/pulse"));
    QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const char *folder : { "home", "config", "state", "data" })
        QDir().mkpath(m_home.filePath(QString::fromLatin1(folder)));
    m_socket = m_runtime + QStringLiteral("/pulse/native");
    // Clients pointed at this server must never start one of their own when it is gone.
    QFile clientConfig(m_home.filePath(QStringLiteral("client.conf")));
    if (!clientConfig.open(QIODevice::WriteOnly) || clientConfig.write("autospawn = no\n") < 0)
        m_error = QStringLiteral("could not write the client configuration");
}

SoundServer::~SoundServer()
{
    stop();
    stopProcess(m_bus);
}

QString SoundServer::kindName(Kind kind)
{
    return kind == Kind::PipeWire ? QStringLiteral("PipeWire") : QStringLiteral("PulseAudio");
}

bool SoundServer::fail(const QString &error)
{
    m_error = kindName(m_kind) + QStringLiteral(": ") + error;
    const QString log = logTail();
    if (!log.isEmpty())
        m_error += QStringLiteral("\n") + log;
    return false;
}

QString SoundServer::logTail() const
{
    QString tail;
    for (const char *name : { "dbus.log", "daemon.log", "wireplumber.log", "pipewire-pulse.log" }) {
        QFile log(m_home.filePath(QString::fromLatin1(name)));
        if (log.open(QIODevice::ReadOnly) && log.size() > 0)
            tail += QStringLiteral("[%1] %2\n")
                        .arg(QString::fromLatin1(name), QString::fromLocal8Bit(log.readAll().right(400)));
    }
    return tail;
}

QProcessEnvironment SoundServer::serverEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its own home, runtime, configuration and state: nothing read from the user's, and
    // nothing kept between runs (WirePlumber stores the default output it was told).
    environment.insert(QStringLiteral("HOME"), m_home.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_home.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    // PipeWire's processes meet on this bus; PulseAudio gets none, or it would launch a bus
    // daemon of its own (a process nobody stops).
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
        m_kind == Kind::PipeWire ? QStringLiteral("unix:path=") + m_runtime + QStringLiteral("/bus")
                                 : QStringLiteral("disabled:"));
    // No X display, or the server would publish itself on the tests' X server.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const char *name :
        { "PULSE_SERVER", "PULSE_CLIENTCONFIG", "PIPEWIRE_REMOTE", "PIPEWIRE_RUNTIME_DIR" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

QProcess *SoundServer::launch(const QString &program, const QStringList &arguments, const QString &log,
    const QProcessEnvironment &environment)
{
    auto *process = new QProcess;
    process->setProcessEnvironment(environment);
    // Gone with the test even when the test is killed before its clean-up runs.
    process->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(m_home.filePath(log), QIODevice::Append);
    process->start(program, arguments);
    if (!process->waitForStarted(5000)) {
        delete process;
        fail(program + QStringLiteral(" could not be started"));
        return nullptr;
    }
    return process;
}

bool SoundServer::waitUntil(const std::function<bool()> &ready, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    for (int pause = 5;; pause = std::min(pause * 2, 100)) {
        if (ready())
            return true;
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(pause);
    }
}

bool SoundServer::start()
{
    if (!m_home.isValid())
        return fail(QStringLiteral("no temporary folder for the sound server"));
    if (isRunning())
        return true;
    m_error.clear();
    m_modules.clear();
    if (!(m_kind == Kind::PipeWire ? startPipeWire() : startPulseAudio())) {
        stop();
        return false;
    }
    if (!waitUntil(
            [&] { return isRunning() && QFile::exists(m_socket) && pactl({ QStringLiteral("info") }); },
            StartMs)) {
        stop();
        return fail(QStringLiteral("did not answer pactl info within %1 s").arg(StartMs / 1000));
    }
    for (const QString &name : std::as_const(m_outputs)) {
        if (!loadOutput(name)) {
            stop();
            return false;
        }
    }
    if (!setDefaultOutput(m_default) || !pinDefaultSource()) {
        stop();
        return false;
    }
    return true;
}

bool SoundServer::pinDefaultSource()
{
    // Both servers move a recording that asked for no particular source along with the
    // default source, and make the default output's monitor the default source when none was
    // chosen: without a source of its own as the default, a recorder of one output would
    // follow the default output to another. PipeWire's PulseAudio service has no null source
    // module; a null node of the source class is one.
    const QString name = QStringLiteral("plimzy_microphone");
    const QStringList load = m_kind == Kind::PipeWire
        ? QStringList { QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + name,
              QStringLiteral("media.class=Audio/Source/Virtual") }
        : QStringList { QStringLiteral("module-null-source"), QStringLiteral("source_name=") + name };
    if (!pactl(QStringList { QStringLiteral("load-module") } + load))
        return fail(QStringLiteral("could not load the null source"));
    return waitUntil(
               [&] {
                   return pactl({ QStringLiteral("set-default-source"), name }) && defaultSource() == name;
               },
               OutputMs)
        || fail(QStringLiteral("the null source did not become the default source"));
}

bool SoundServer::startPulseAudio()
{
    // As root it warns that it is not meant for that, and runs all the same. No default
    // script: the outputs are the test's null sinks alone.
    m_daemon = launch(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket },
        QStringLiteral("daemon.log"), serverEnvironment());
    return m_daemon;
}

bool SoundServer::startBus()
{
    if (runs(m_bus))
        return true;
    stopProcess(m_bus);
    const QString socket = m_runtime + QStringLiteral("/bus");
    QFile config(m_home.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly)
        || config.write(QString::fromLatin1(BusConfig).arg(socket).toUtf8()) < 0)
        return fail(QStringLiteral("could not write the session bus configuration"));
    config.close();
    m_bus = launch(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
            QStringLiteral("--nopidfile") },
        QStringLiteral("dbus.log"), serverEnvironment());
    if (!m_bus)
        return false;
    if (!waitUntil([&] { return QFile::exists(socket) || !runs(m_bus); }, StartMs) || !runs(m_bus))
        return fail(QStringLiteral("the session bus did not come up"));
    return true;
}

bool SoundServer::startPipeWire()
{
    if (!startBus())
        return false;
    const QProcessEnvironment environment = serverEnvironment();
    // The three as a desktop session starts them: the media server, the session manager that
    // links streams to outputs and keeps the default, and the PulseAudio service clients use.
    m_daemon = launch(QStringLiteral("pipewire"), {}, QStringLiteral("daemon.log"), environment);
    if (!m_daemon)
        return false;
    if (!waitUntil(
            [&] { return QFile::exists(m_runtime + QStringLiteral("/pipewire-0")) || !runs(m_daemon); },
            StartMs)
        || !runs(m_daemon))
        return fail(QStringLiteral("pipewire did not come up"));
    m_sessionManager
        = launch(QStringLiteral("wireplumber"), {}, QStringLiteral("wireplumber.log"), environment);
    m_pulseService
        = launch(QStringLiteral("pipewire-pulse"), {}, QStringLiteral("pipewire-pulse.log"), environment);
    return m_sessionManager && m_pulseService;
}

void SoundServer::stop()
{
    // Clients' side first, the media server last; the bus stays for the next start.
    stopProcess(m_pulseService);
    stopProcess(m_sessionManager);
    stopProcess(m_daemon);
    m_modules.clear();
}

bool SoundServer::restart()
{
    stop();
    return start();
}

QList<QProcess *> SoundServer::serverProcesses() const
{
    QList<QProcess *> processes;
    for (QProcess *process : { m_daemon, m_sessionManager, m_pulseService })
        if (process)
            processes << process;
    return processes;
}

bool SoundServer::isRunning() const
{
    const QList<QProcess *> processes = serverProcesses();
    return !processes.isEmpty() && std::all_of(processes.begin(), processes.end(), runs);
}

bool SoundServer::hang()
{
    if (!isRunning())
        return fail(QStringLiteral("cannot hang a server that does not run"));
    // Clients' side first, so that no client sees one part answer for the other.
    QList<QProcess *> processes = serverProcesses();
    std::reverse(processes.begin(), processes.end());
    for (QProcess *process : processes)
        if (::kill(pid_t(process->processId()), SIGSTOP) != 0)
            return fail(QStringLiteral("SIGSTOP failed"));
    return true;
}

bool SoundServer::resume()
{
    bool ok = true;
    for (QProcess *process : serverProcesses())
        ok = ::kill(pid_t(process->processId()), SIGCONT) == 0 && ok;
    return ok || fail(QStringLiteral("SIGCONT failed"));
}

qint64 SoundServer::processId() const
{
    const QProcess *process = m_kind == Kind::PipeWire ? m_pulseService : m_daemon;
    return runs(process) ? process->processId() : 0;
}

QProcessEnvironment SoundServer::clientEnvironment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
    environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), m_home.filePath(QStringLiteral("client.conf")));
    return environment;
}

void SoundServer::useForThisProcess() const
{
    const QProcessEnvironment client = clientEnvironment();
    for (const QString &name : client.keys())
        qputenv(name.toLocal8Bit(), client.value(name).toLocal8Bit());
}

bool SoundServer::pactl(const QStringList &arguments, QByteArray *output, int timeoutMs) const
{
    QProcess pactl;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(clientEnvironment());
    pactl.setProcessEnvironment(environment);
    pactl.setStandardErrorFile(QProcess::nullDevice());
    pactl.start(QStringLiteral("pactl"), arguments);
    if (!pactl.waitForFinished(timeoutMs)) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = pactl.readAllStandardOutput();
    return pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

bool SoundServer::loadOutput(const QString &name)
{
    QByteArray index;
    if (!pactl({ QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                   QStringLiteral("sink_name=") + name, QStringLiteral("rate=44100"),
                   QStringLiteral("channels=2") },
            &index))
        return fail(QStringLiteral("could not load the null sink ") + name);
    m_modules.insert(name, QString::fromLatin1(index.trimmed()));
    return waitUntilUsable(name);
}

bool SoundServer::waitUntilUsable(const QString &sink)
{
    // Listed is not enough on PipeWire, where a new sink is only linked into the graph a moment
    // later: usable is when its monitor delivers samples, as the tests' recorders need.
    const bool listed = waitUntil(
        [&] {
            QByteArray sinks;
            return pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks") }, &sinks)
                && sinks.contains('\t' + sink.toUtf8() + '\t');
        },
        OutputMs);
    if (!listed)
        return fail(
            QStringLiteral("the null sink %1 was not listed within %2 s").arg(sink).arg(OutputMs / 1000));
    QProcess parec;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(clientEnvironment());
    parec.setProcessEnvironment(environment);
    parec.setStandardErrorFile(QProcess::nullDevice());
    parec.start(QStringLiteral("parec"),
        { QStringLiteral("--device=") + monitorOf(sink), QStringLiteral("--raw"),
            QStringLiteral("--latency-msec=5") });
    QElapsedTimer clock;
    clock.start();
    qint64 received = 0;
    while (received == 0 && clock.elapsed() < OutputMs && parec.state() != QProcess::NotRunning) {
        parec.waitForReadyRead(100);
        received += parec.readAllStandardOutput().size();
    }
    parec.kill();
    parec.waitForFinished(3000);
    return received > 0
        || fail(
            QStringLiteral("the monitor of %1 delivered nothing within %2 s").arg(sink).arg(OutputMs / 1000));
}

bool SoundServer::addOutput(const QString &name)
{
    if (!m_outputs.contains(name))
        m_outputs << name;
    return !isRunning() || loadOutput(name);
}

bool SoundServer::removeOutput(const QString &name)
{
    m_outputs.removeAll(name);
    if (m_default == name)
        m_default = m_outputs.value(0);
    if (!isRunning())
        return true;
    const QString module = m_modules.take(name);
    if (module.isEmpty() || !pactl({ QStringLiteral("unload-module"), module }))
        return fail(QStringLiteral("could not unload the null sink ") + name);
    return waitUntil(
               [&] {
                   QByteArray sinks;
                   return pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks") },
                              &sinks)
                       && !sinks.contains('\t' + name.toUtf8() + '\t');
               },
               OutputMs)
        || fail(QStringLiteral("the null sink %1 stayed listed").arg(name));
}

bool SoundServer::setDefaultOutput(const QString &name)
{
    m_default = name;
    if (!isRunning())
        return true;
    if (!pactl({ QStringLiteral("set-default-sink"), name }))
        return fail(QStringLiteral("could not make %1 the default output").arg(name));
    // PipeWire's session manager takes the wish and then makes it the default: wait for that.
    return waitForDefaultOutput(name)
        || fail(
            QStringLiteral("%1 did not become the default output (it is \"%2\")").arg(name, defaultOutput()));
}

QString SoundServer::infoLine(const QByteArray &label) const
{
    QByteArray info;
    if (!pactl({ QStringLiteral("info") }, &info))
        return {};
    for (const QByteArray &line : info.split('\n'))
        if (line.startsWith(label))
            return QString::fromUtf8(line.mid(label.size()).trimmed());
    return {};
}

QString SoundServer::defaultOutput() const
{
    return infoLine("Default Sink: ");
}

QString SoundServer::defaultSource() const
{
    return infoLine("Default Source: ");
}

bool SoundServer::waitForDefaultOutput(const QString &name, int timeoutMs) const
{
    return waitUntil([&] { return defaultOutput() == name; }, timeoutMs);
}
