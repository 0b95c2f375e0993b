#pragma once
#include <QString>

// Who this program is. The four texts are filled once at start-up from the executable's
// version block, before any other thread runs, and only read afterwards.
extern QString AppCompany; // CompanyName of the version block
extern QString AppProduct; // ProductName of the version block
extern QString AppTitle; // AppCompany + " - " + AppProduct
extern QString AppVersion; // "major.minor" of the file version

// The maker's web server, a setting of the build (MAKER_HOST). Tests may point it elsewhere
// before they start anything that talks to it.
extern QString MakerHost;

// The page at `path` (starting with "/") on the maker's server, as the browser opens it:
// "http://" + MakerHost + path.
QString MakerPage(const QString &path);

// Host and `path` on the maker's server without a scheme, as PostForm takes it.
QString MakerAddress(const QString &path);
