#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder()
{
    return programFolderOf(QCoreApplication::applicationDirPath());
}

QString programFolderOf(const QString &executableFolder)
{
    // The build tree has no such folder, so there the files beside the executable win.
    const QDir installed(executableFolder + QLatin1Char('/') + QStringLiteral(PLIMZY_DATA_FROM_BIN));
    if (installed.exists())
        return QDir::cleanPath(installed.absolutePath()) + QLatin1Char('/');
    return executableFolder + QLatin1Char('/');
}
