#pragma once
#include "appidentity.h"

#include <QString>

// The name the build gives the toy (CMake's PLIMZY_COMPANY and PLIMZY_PRODUCT and the project's
// version), which the play window reads from its version block: the one place tests take it from.

// The play window's title: company, " - ", product.
inline QString playWindowTitle()
{
    return QStringLiteral(PLIMZY_TEST_COMPANY " - " PLIMZY_TEST_PRODUCT);
}

// The identity the play window hands its windows, with the build's maker host.
inline AppIdentity toyIdentity()
{
    AppIdentity identity;
    identity.AppCompany = QStringLiteral(PLIMZY_TEST_COMPANY);
    identity.AppProduct = QStringLiteral(PLIMZY_TEST_PRODUCT);
    identity.AppTitle = playWindowTitle();
    identity.AppVersion = QStringLiteral(PLIMZY_TEST_VERSION);
    return identity;
}
