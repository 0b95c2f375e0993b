#include "programfolder.h"

#include <QCoreApplication>

QString programFolder()
{
    return programFolderOf(QCoreApplication::applicationDirPath());
}

QString programFolderOf(const QString &executableFolder)
{
    // An installer puts everything in one folder here, as the toy has always had it.
    return executableFolder + QLatin1Char('/');
}
