#include "pulseserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <QThread>
#include <csignal>
#include <sys/prctl.h>

PulseServer::PulseServer()
{
    if (!m_home.isValid()) {
        m_error = QStringLiteral("no temporary folder for the sound server");
        return;
    }
    const QString runtime = m_home.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_socket = runtime + QStringLiteral("/native");
    // Clients pointed at this server must never start one of their own when it is gone.
    QFile clientConfig(m_home.filePath(QStringLiteral("client.conf")));
    if (!clientConfig.open(QIODevice::WriteOnly) || clientConfig.write("autospawn = no\n") < 0) {
        m_error = QStringLiteral("could not write the client configuration");
        return;
    }
    clientConfig.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    // No session bus and no X display: the server would otherwise launch a bus daemon of its
    // own (a process nobody stops) or publish itself on the tests' X server.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("PULSE_SERVER"));

    m_server = new QProcess;
    m_server->setProcessEnvironment(environment);
    // Gone with the test even when the test is killed before its clean-up runs.
    m_server->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server->setStandardOutputFile(QProcess::nullDevice());
    m_server->setStandardErrorFile(m_home.filePath(QStringLiteral("pulseaudio.log")));
    // As root it warns that it is not meant for that, and runs all the same.
    m_server->start(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=false"),
            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
            QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
            QStringLiteral("--load=module-null-sink sink_name=plimzy_test rate=44100 channels=2"),
            QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + m_socket });
    if (!m_server->waitForStarted(5000)) {
        m_error = QStringLiteral("pulseaudio could not be started");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000 && m_server->state() == QProcess::Running) {
        if (answers()) {
            m_ready = true;
            return;
        }
        QThread::msleep(50);
    }
    QFile log(m_home.filePath(QStringLiteral("pulseaudio.log")));
    log.open(QIODevice::ReadOnly);
    m_error
        = QStringLiteral("pulseaudio did not come up: ") + QString::fromLocal8Bit(log.readAll().right(600));
}

PulseServer::~PulseServer()
{
    if (!m_server)
        return;
    if (m_server->state() != QProcess::NotRunning) {
        m_server->terminate(); // SIGTERM to this process id only
        if (!m_server->waitForFinished(3000)) {
            m_server->kill();
            m_server->waitForFinished(3000);
        }
    }
    delete m_server;
}

qint64 PulseServer::processId() const
{
    return m_server ? m_server->processId() : 0;
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_socket);
    environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), m_home.filePath(QStringLiteral("client.conf")));
    return environment;
}

void PulseServer::useForThisProcess() const
{
    const QProcessEnvironment client = clientEnvironment();
    for (const QString &name : client.keys())
        qputenv(name.toLocal8Bit(), client.value(name).toLocal8Bit());
}

bool PulseServer::answers() const
{
    if (!QFile::exists(m_socket))
        return false;
    QProcess info;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(clientEnvironment());
    info.setProcessEnvironment(environment);
    info.start(QStringLiteral("pactl"), { QStringLiteral("info") });
    if (!info.waitForFinished(3000)) {
        info.kill();
        info.waitForFinished(1000);
        return false;
    }
    return info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}
