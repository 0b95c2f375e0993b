#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

#ifndef Q_OS_WIN
#include "versionblock.h"
#endif

// The version information of one executable, read whole from the file and then queried by
// path. Windows hands it out through its version functions; elsewhere it is the version block
// the build put into an ELF section of the executable.
class VersionResource
{
public:
    // Throws VersionInfoError with the system's text if the file has no readable version block.
    explicit VersionResource(const QString &path);

    std::optional<QByteArray> value(QStringView path) const;
    std::optional<QString> text(QStringView path) const;

private:
#ifdef Q_OS_WIN
    QByteArray m_data;
#else
    VersionBlock m_block;
#endif
};
