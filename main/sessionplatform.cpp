/*
 * Settles from the environment and the command line which platform plugin to ask Qt for and
 * whether a desktop exists, and prints the refusal for when none does.
 */
#include "sessionplatform.h"

#include "apptranslations.h"
#include "desktopsession.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <cstdio>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
namespace {

// Qt takes its -platform option with one dash or two, the name as the next argument.
bool platformArgument(const QStringList &arguments)
{
    // Starts past the program name and stops one short of the end, so an option without a value
    // does not count: with "toy -platform" the size is 2 and the loop never runs.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == QLatin1String("-platform") || arguments[i] == QLatin1String("--platform"))
            return true;
    return false;
}

bool setAndNotEmpty(const QProcessEnvironment &environment, const char *name)
{
    return !environment.value(QLatin1String(name)).isEmpty();
}

} // namespace
#endif

QByteArray sessionPlatform(const QProcessEnvironment &environment, const QStringList &arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Even an empty QT_QPA_PLATFORM counts as a choice here, while hasDesktopSession() wants it
    // non-empty.
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM")) || platformArgument(arguments))
        return {};
    // Qt tries the names in a semicolon-separated list in order.
    return isWaylandSession(environment) ? QByteArrayLiteral("wayland;xcb") : QByteArray();
#else
    // Elsewhere there is one platform; a Linux session's variables (Wine passes them on) name
    // nothing here.
    Q_UNUSED(environment);
    Q_UNUSED(arguments);
    return {};
#endif
}

bool hasDesktopSession(const QProcessEnvironment &environment, const QStringList &arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    return setAndNotEmpty(environment, "DISPLAY") || setAndNotEmpty(environment, "WAYLAND_DISPLAY")
        || setAndNotEmpty(environment, "QT_QPA_PLATFORM") || platformArgument(arguments);
#else
    Q_UNUSED(environment);
    Q_UNUSED(arguments);
    return true;
#endif
}

int refuseWithoutDesktopSession(int argc, char *argv[])
{
    // A core application loads no platform plugin, so it can be made without a display; it must
    // exist before translators are installed.
    const QCoreApplication app(argc, argv);
    installTranslations(textLocale());
    const QString line = QCoreApplication::translate("CommandLine",
        "Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set).");
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    return 1;
}
