#pragma once
#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class QProcess;

// A private sound server of either kind a parent's desktop runs, for tests that listen to the
// toy: a PulseAudio daemon, or PipeWire with WirePlumber and its PulseAudio service
// (pipewire-pulse) on a D-Bus session bus of its own. Clients reach either the same way,
// through a socket in the server's own runtime folder (clientEnvironment()), so the toy,
// pactl and parec talk to it and never to a desktop's server; the same test runs on both.
//
// Its outputs are null sinks (they play to nowhere, but their monitors hear everything). A
// test can do to it what a parent's machine does: start it late, stop and restart it, make it
// hang, plug another output in, make it the default, pull one out.
//
//     SoundServer server(SoundServer::Kind::PipeWire);
//     QVERIFY2(server.start(), qPrintable(server.errorString()));
//     SoundRecorder speaker(server, SoundServer::monitorOf(server.defaultOutput()));
//     toyEnvironment.insert(server.clientEnvironment());
//
// Every process is stopped by its process id when the object goes, and dies with the test
// even when the test is killed before its clean-up runs. Whatever waits, waits for the
// server's own signs that it is there (its socket, pactl's answer, the sink listed), for a
// bounded time; a failure says what did not come up.
class SoundServer
{
public:
    enum class Kind { PulseAudio, PipeWire };

    // Prepares the server's folders and its first output's name; starts nothing.
    explicit SoundServer(Kind kind, const QString &firstOutput = QStringLiteral("plimzy_test"));
    ~SoundServer();
    SoundServer(const SoundServer &) = delete;
    SoundServer &operator=(const SoundServer &) = delete;

    Kind kind() const { return m_kind; }
    static QString kindName(Kind kind);
    QString errorString() const { return m_error; }

    // Starts the server with every output it had (the first one at the start) and the same
    // default output, and waits until a client can play there. False (see errorString()) when
    // it did not come up in time.
    bool start();
    // Stops the server's processes (PipeWire's session bus stays, as a desktop's would).
    void stop();
    bool restart();
    bool isRunning() const;

    // Stops the processes clients talk to (SIGSTOP) and lets them go on (SIGCONT): a server
    // that accepts connections and never answers.
    bool hang();
    bool resume();

    // Plugs in another null sink and waits until it can be played to and recorded.
    bool addOutput(const QString &name);
    // Pulls the sink out (unloads it).
    bool removeOutput(const QString &name);
    // Makes the sink the default and waits until the server says it is.
    bool setDefaultOutput(const QString &name);
    // The default output as the server names it (empty when it does not answer).
    QString defaultOutput() const;
    // Waits until the server names `name` as its default output.
    bool waitForDefaultOutput(const QString &name, int timeoutMs = 10000) const;
    QStringList outputs() const { return m_outputs; }
    // The source that hears what the sink plays.
    static QString monitorOf(const QString &sink) { return sink + QStringLiteral(".monitor"); }

    // The process id clients talk to (pulseaudio, or pipewire-pulse), 0 when none runs.
    qint64 processId() const;
    // Variables that send a client's sound to this server and nowhere else; valid before the
    // server is started and across restarts.
    QProcessEnvironment clientEnvironment() const;
    // Puts those variables into this process's environment, so that it and every program it
    // starts from now on play here.
    void useForThisProcess() const;
    // Runs pactl against this server; true when it succeeded. Its output goes to `output`.
    bool pactl(const QStringList &arguments, QByteArray *output = nullptr, int timeoutMs = 5000) const;

private:
    QProcess *launch(const QString &program, const QStringList &arguments, const QString &log,
        const QProcessEnvironment &environment);
    bool startBus();
    bool startPulseAudio();
    bool startPipeWire();
    bool loadOutput(const QString &name);
    bool pinDefaultSource();
    QString defaultSource() const;
    QString infoLine(const QByteArray &label) const;
    bool waitUntilUsable(const QString &sink);
    bool waitUntil(const std::function<bool()> &ready, int timeoutMs) const;
    bool fail(const QString &error);
    QString logTail() const;
    QProcessEnvironment serverEnvironment() const;
    // The processes that make the server, in the order they start.
    QList<QProcess *> serverProcesses() const;

    Kind m_kind;
    QTemporaryDir m_home;
    QString m_runtime;
    QString m_socket;
    QString m_error;
    QStringList m_outputs;
    QString m_default;
    QMap<QString, QString> m_modules; // sink name -> module index, while the server runs
    QProcess *m_bus = nullptr;
    QProcess *m_daemon = nullptr; // pulseaudio, or pipewire
    QProcess *m_sessionManager = nullptr; // wireplumber
    QProcess *m_pulseService = nullptr; // pipewire-pulse
};
