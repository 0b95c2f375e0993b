#include "privatebus.h"
#include "processgroups.h"

#include <QProcess>

PrivateBus::PrivateBus()
{
    m_address = QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("bus"));
    // A bus of the session kind: its policy lets anyone own any name, a system service's too.
    m_bus = new QProcess;
    ProcessGroups::adopt(m_bus);
    m_bus->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_bus->start(QStringLiteral("dbus-daemon"),
        { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
            QStringLiteral("--print-address=1"), QStringLiteral("--address=") + m_address });
    if (!m_bus->waitForReadyRead(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_bus->errorString();
        return;
    }
    m_bus->readAll();
    m_ready = true;
}

PrivateBus::~PrivateBus()
{
    ProcessGroups::stop(m_bus);
    delete m_bus;
}
