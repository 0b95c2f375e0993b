#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class QProcess;

// A private PulseAudio server for tests that listen to the toy: one null sink (it plays to
// nowhere, but its monitor hears everything), reached through a socket in the server's own
// runtime folder, so it runs beside a desktop's sound server and beside other tests.
//
//     PulseServer pulse;
//     QVERIFY2(pulse.isReady(), qPrintable(pulse.errorString()));
//     SoundRecorder monitor(pulse);          // records the sink from now on
//     toyEnvironment.insert(pulse.clientEnvironment());
//
// The server is stopped by its process id when the object goes, however the test ends.
class PulseServer
{
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer &) = delete;
    PulseServer &operator=(const PulseServer &) = delete;

    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }

    // The server's process id, for tests that stop it (SIGSTOP) to play a hung server.
    qint64 processId() const;
    // Variables that send a client's sound to this server and nowhere else.
    QProcessEnvironment clientEnvironment() const;
    // Puts those variables into this process's environment, so that it and every program it
    // starts from now on (the toy, through a test session) play here.
    void useForThisProcess() const;
    // The monitor source of the null sink: what a recorder listens to.
    static QString monitorName() { return QStringLiteral("plimzy_test.monitor"); }

private:
    bool answers() const;

    QTemporaryDir m_home;
    QString m_socket;
    QString m_error;
    bool m_ready = false;
    QProcess *m_server = nullptr;
};
