#include "appidentity.h"

QString AppCompany;
QString AppProduct;
QString AppTitle;
QString AppVersion;
QString MakerHost = QStringLiteral(PLIMZY_MAKER_HOST);

QString MakerPage(const QString &path)
{
    return QStringLiteral("http://") + MakerAddress(path);
}

QString MakerAddress(const QString &path)
{
    return MakerHost + path;
}
