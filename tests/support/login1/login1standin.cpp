/*
 * Runs the fake logind as a child process pointed at the given bus, and collects what it prints.
 * The constructor blocks until the child has said "ready" or the wait fails.
 */
#include "login1standin.h"
#include "processgroups.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

Login1StandIn::Login1StandIn(const QString &busAddress, bool refuse)
{
    m_login1 = new QProcess;
    // Must come before start(): it installs the hook that runs in the child.
    ProcessGroups::adopt(m_login1);
    m_login1->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress);
    m_login1->setProcessEnvironment(environment);
    m_login1->start(QStringLiteral(PLIMZY_FAKELOGIN1),
        refuse ? QStringList { QStringLiteral("--refuse") } : QStringList {});
    m_ready = m_login1->waitForStarted(5000) && waitForLine("ready");
}

Login1StandIn::~Login1StandIn()
{
    ProcessGroups::stop(m_login1);
    delete m_login1;
}

QByteArray Login1StandIn::output()
{
    // Reading drains the process's buffer, so the text is accumulated; waitForLine() therefore
    // also finds lines said before it was called.
    m_output += m_login1->readAllStandardOutput();
    return m_output;
}

bool Login1StandIn::waitForLine(const QByteArray &line, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Matches whole lines only: "inhibit" alone does not match "inhibit a|b|c|d".
    while (!output().split('\n').contains(line)) {
        if (deadline.hasExpired() || m_login1->state() != QProcess::Running)
            return false;
        m_login1->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return true;
}
