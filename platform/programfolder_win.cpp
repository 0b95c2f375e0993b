#include "programfolder.h"

#include <QCoreApplication>

QString ProgramFolder()
{
    return ProgramFolderOf(QCoreApplication::applicationDirPath());
}

QString ProgramFolderOf(const QString &executableFolder)
{
    // An installer puts everything in one folder here, as the toy has always had it.
    return executableFolder + QLatin1Char('/');
}
