/*
 * Gives the executable's folder, ending in a slash so a file name can follow.
 */
#include "programfolder.h"

#include <QCoreApplication>

QString ProgramFolder()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}
