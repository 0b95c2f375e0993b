#include "appform.h"
#include "namedmutex.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Marks that the toy runs; a second copy is welcome all the same.
    const NamedMutex mutex(QStringLiteral("BRISKEL_Plimzy"));

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plimzy"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/appicon.png")));

    // Quitting aborts an update check still waiting for the network, so nothing outlives exec().
    TAppForm form(QCoreApplication::applicationFilePath());
    form.show();
    return app.exec();
}
