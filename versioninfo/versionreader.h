#pragma once
#include "exeversiondata.h"

#include <QString>

// Reads the string table of the executable at `path` into `record`, through the first
// translation its version block lists. Entries the table lacks leave their fields unchanged.
// Throws VersionInfoError, whose message is the system's text for the failure.
void ReadVersionData(const QString &path, TEXEVersionData &record);

// The file version from the fixed file info of the executable at `path`: dwFileVersionMS in the
// high 32 bits (major << 16 | minor), dwFileVersionLS in the low 32 (build << 16 | revision).
// Throws VersionInfoError.
quint64 readFixedFileVersion(const QString &path);
