#include "regularfile.h"

#include <QFileInfo>

bool openRegularFile(QFile &file, const QString &path)
{
    // Pipes and devices have names outside the folders (\\.\pipe\, \\.\COM1) that QFileInfo
    // does not call files; a folder is not one either.
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}
