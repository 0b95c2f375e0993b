#include "closedport.h"

#include <QTcpServer>

quint16 closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("cannot find a free port");
    return probe.serverPort(); // closed again once `probe` is gone
}
