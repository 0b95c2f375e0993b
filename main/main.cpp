#include "altf4closer.h"
#include "appform.h"
#include "apptranslations.h"
#include "checker.h"
#include "commandline.h"
#include "namedmutex.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;

    // Marks that the toy runs; a second copy is welcome all the same.
    const NamedMutex mutex(QStringLiteral("BRISKEL_Plimzy"));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plimzy"));
    // Docks and Wayland compositors match the window to its menu entry and icon by this.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.briskel.plimzy"));
    InstallTranslations(QLocale());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/appicon.png")));
    AltF4Closer closer;
    app.installEventFilter(&closer);

    int result = 0;
    {
        TAppForm form(QCoreApplication::applicationFilePath());
        form.show();
        result = app.exec();
    }
    // An update check still waiting on the network must not hold up leaving, nor wake up
    // among globals that are being torn down: everything worth keeping is on disk already.
    if (CheckerRunning()) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}
