/*
 * Registers one object as the QDesktopServices handler for a few URL schemes, so opening such an
 * address shows it in a message box until the object is destroyed.
 */
#include "nobrowsernotice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

// Constructor and destructor both walk this list, so each handler set is also removed.
const char *const Schemes[] = { "http", "https", "file" };

} // namespace

NoBrowserNotice::NoBrowserNotice(QObject *parent)
    : QObject(parent)
{
    for (const char *scheme : Schemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

NoBrowserNotice::~NoBrowserNotice()
{
    for (const char *scheme : Schemes)
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void NoBrowserNotice::open(const QUrl &url)
{
    // A local file is shown as a plain path, without the file scheme.
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(),
        tr("There is no web browser in this session to open %1.").arg(address));
}
