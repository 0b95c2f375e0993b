/*
 * Builds web addresses from the current MakerHost; makerPage() goes through makerAddress().
 */
#include "appidentity.h"

QString AppIdentity::builtInMakerHost()
{
    return QStringLiteral(PLIMZY_MAKER_HOST);
}

QString AppIdentity::makerPage(const QString &path) const
{
    return QStringLiteral("http://") + makerAddress(path);
}

QString AppIdentity::makerAddress(const QString &path) const
{
    // No slash is added, so `path` must bring its own.
    return MakerHost + path;
}
