/*
 * Decides from environment variables and arguments whether a window can be shown, and prints the
 * refusal when none can. Neither step creates a QApplication, which would abort without a display.
 */
#include "desktopsession.h"

#include "apptranslations.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace {

// Qt takes its -platform option with one dash or two, the name as the next argument.
bool choosesPlatform(int argc, char *argv[])
{
    // Stops one short of the end: a last -platform has no name after it and does not count.
    for (int i = 1; i + 1 < argc; ++i) {
        const char *argument = argv[i];
        // Drops one of two dashes, so --platform is compared as -platform.
        if (std::strncmp(argument, "--", 2) == 0)
            ++argument;
        if (std::strcmp(argument, "-platform") == 0)
            return true;
    }
    return false;
}

} // namespace

bool hasDesktopSession(int argc, char *argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // A variable set to an empty string counts as unset.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || choosesPlatform(argc, argv);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return true;
#endif
}

int refuseWithoutDesktopSession(int argc, char *argv[])
{
    // A core application needs no display.
    const QCoreApplication app(argc, argv);
    InstallTranslations(TextLocale());
    const QString line = QCoreApplication::translate("CommandLine",
        "Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set).");
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    return 1;
}
