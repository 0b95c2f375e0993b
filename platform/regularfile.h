#pragma once
#include <QFile>
#include <QString>

// Opens the file at `path` for reading when it is a regular file that can be read, and never
// waits to find out: a directory, a named pipe or a device where a data file was expected is
// refused at once. Returns whether `file` is open.
bool openRegularFile(QFile &file, const QString &path);
