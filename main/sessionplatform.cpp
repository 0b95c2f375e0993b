#include "sessionplatform.h"
#include "desktopsession.h"

#include <QProcessEnvironment>

QByteArray sessionPlatform(const QProcessEnvironment &environment, const QStringList &arguments)
{
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM"))
        || arguments.contains(QLatin1String("-platform")) || arguments.contains(QLatin1String("--platform")))
        return {};
    return isWaylandSession(environment) ? QByteArrayLiteral("wayland;xcb") : QByteArray();
}
