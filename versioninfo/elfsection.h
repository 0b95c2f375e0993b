#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// The contents of the section named `name` in the ELF file at `path`, at most `maxSize` bytes of
// it. Every offset the file gives is checked against the file before it is used.
// Empty optional if the file is not ELF or has no such section with contents; throws
// VersionInfoError if the file cannot be read or its headers are damaged.
std::optional<QByteArray> readElfSection(const QString &path, const QByteArray &name, qint64 maxSize);
