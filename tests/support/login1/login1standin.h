#pragma once
#include <QByteArray>
#include <QString>

class QProcess;

// A stand-in for logind (fakelogin1) on a bus of the test's own (see PrivateBus), for tests
// of what the toy asks of logind. Stopped, by process id, when the object goes.
class Login1StandIn
{
public:
    // refuse: the stand-in answers every Inhibit with "access denied".
    Login1StandIn(const QString &busAddress, bool refuse = false);
    ~Login1StandIn();
    Login1StandIn(const Login1StandIn &) = delete;
    Login1StandIn &operator=(const Login1StandIn &) = delete;

    bool isReady() const { return m_ready; }

    // Everything the stand-in has said so far (see fakelogin1.cpp), one line each.
    QByteArray output();
    // Waits until the stand-in has said `line`.
    bool waitForLine(const QByteArray &line, int timeoutMs = 5000);

private:
    QProcess *m_login1 = nullptr;
    QByteArray m_output;
    bool m_ready = false;
};
