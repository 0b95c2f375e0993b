#include "altf4closer.h"
#include "appform.h"
#include "apptranslations.h"
#include "commandline.h"
#include "namedmutex.h"
#include "powerkeyinhibitor.h"

#include <QApplication>
#include <QLocale>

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

    // Quitting aborts an update check still waiting for the network, so nothing outlives exec().
    TAppForm form(QCoreApplication::applicationFilePath());
    form.show();
    // A child's hand on the power or sleep key must not end the parent's session; released
    // when the toy ends.
    PowerKeyInhibitor powerKeys;
    powerKeys.hold(QStringLiteral("Plimzy"), QStringLiteral("Plimzy is playing"));
    return app.exec();
}
