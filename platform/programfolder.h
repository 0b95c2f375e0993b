#pragma once
#include <QString>

// The folder the toy reads its sounds and licence from, with a trailing separator; they are
// looked up there at the moment they are needed. On Windows and in the build tree it is the
// executable's own folder. Installed on Linux it is the data folder that the install put
// beside the executable's folder (share/plimzy under the same prefix), found relative to the
// executable, so an installation moved or unpacked anywhere still finds its files.
QString programFolder();

// programFolder() for an executable in `executableFolder`.
QString programFolderOf(const QString &executableFolder);
