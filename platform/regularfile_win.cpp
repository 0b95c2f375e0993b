#include "regularfile.h"

#include <windows.h>

bool openRegularFile(QFile &file, const QString &path)
{
    // Pipes and devices live in the device namespace (\\.\pipe\x, \\.\COM1), where opening may
    // wait on the other end; they are refused by name. Of the rest, only what is neither a folder
    // nor a device is a file to read.
    const QString native = QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (native.startsWith(QLatin1String("\\\\.\\")) || native.startsWith(QLatin1String("\\\\?\\GLOBALROOT")))
        return false;
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t *>(native.utf16()));
    if (attributes == INVALID_FILE_ATTRIBUTES
        || (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0)
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
}
