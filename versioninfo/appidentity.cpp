#include "appidentity.h"

QString AppCompany;
QString AppProduct;
QString AppTitle;
QString AppVersion;
QString MakerHost = QStringLiteral(PLIMZY_MAKER_HOST);
