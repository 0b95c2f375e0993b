#include "openwebpage.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWebPage(const QString &address)
{
    // Only ever a URL for the browser: nothing here goes through a shell.
    const QUrl url(address, QUrl::StrictMode);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
