#pragma once
#include <QString>

// Who this program is and where its maker lives. The play window fills the four texts once from
// the executable's version block and hands the value to every window and worker that reads it;
// nobody changes it afterwards, so a copy may cross to another thread.
class AppIdentity
{
public:
    QString AppCompany; // CompanyName of the version block
    QString AppProduct; // ProductName of the version block
    QString AppTitle; // AppCompany + " - " + AppProduct
    QString AppVersion; // "major.minor" of the file version

    // The maker's web server: the build's setting (MAKER_HOST) unless a test points it at a
    // server of its own.
    QString MakerHost = builtInMakerHost();

    static QString builtInMakerHost();

    // The page at `path` (starting with "/") on the maker's server, as the browser opens it:
    // "http://" + MakerHost + path.
    QString makerPage(const QString &path) const;
    // Host and `path` on the maker's server without a scheme, as PostForm takes it.
    QString makerAddress(const QString &path) const;
};
