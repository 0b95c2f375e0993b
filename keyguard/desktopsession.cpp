/*
 * Decides from two environment variables; either one alone is enough for a yes.
 */
#include "desktopsession.h"

#include <QProcessEnvironment>

bool isWaylandSession(const QProcessEnvironment &environment)
{
    return environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland")
        || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}
