#pragma once
#include <QDate>
#include <QString>

// The few facts about the system that the update check sends or stores.

// One line naming the operating system:
// "<name> (Version <major>.<minor>, Build <build>, 32-bit Edition|64-bit Edition)".
// On Linux the name is the distribution's pretty name, the version the kernel's major and minor
// numbers and the build the kernel's patch number.
QString osDescription();

// The pieces of osDescription, for a given system.
QString formatOsDescription(
    const QString &name, const QString &kernelVersion, const QString &cpuArchitecture);

// The user's locale as language and region joined by a hyphen ("en-US").
QString localeName();

// `date` in the user's short date format.
QString shortDateText(const QDate &date);
