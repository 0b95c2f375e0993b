#include "systemfacts.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>

QString formatOsDescription(const QString &name, const QString &kernelVersion, const QString &cpuArchitecture)
{
    // "6.1.0-18-amd64": major, minor, patch; missing parts count as 0.
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = numbers.match(kernelVersion);
    const int major = m.captured(1).toInt();
    const int minor = m.captured(2).toInt();
    const int build = m.captured(3).toInt();
    // What matters is the system's word size, not this program's: QSysInfo reports the machine
    // the kernel runs on ("x86_64", "arm64", "s390x"...).
    const bool wide
        = cpuArchitecture.contains(QLatin1String("64")) || cpuArchitecture == QLatin1String("s390x");
    // One pass over the pattern, so a "%1" inside the system's name stays as it is.
    return QStringLiteral("%1 (Version %2.%3, Build %4, %5)")
        .arg(name, QString::number(major), QString::number(minor), QString::number(build),
            wide ? QStringLiteral("64-bit Edition") : QStringLiteral("32-bit Edition"));
}

QString osDescription()
{
    return formatOsDescription(
        QSysInfo::prettyProductName(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
}

QString localeName()
{
    return QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString shortDateText(const QDate &date)
{
    return QLocale::system().toString(date, QLocale::ShortFormat);
}
