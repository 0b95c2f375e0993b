// Runs the update check worker against the server named on the command line and quits the
// application as soon as a line arrives on standard input, whatever the worker is doing. Exits
// with 3 if the worker is still alive once the application has quit.
//
//     checker_exit_probe <host:port> <CA file>

#include "appidentity.h"
#include "backgroundwork.h"
#include "checker.h"
#include "checkstate.h"
#include "postform.h"

#include <QCoreApplication>

#include <iostream>
#include <string>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    AppIdentity identity;
    identity.AppCompany = QStringLiteral("BRISKEL");
    identity.AppProduct = QStringLiteral("Plimzy");
    identity.AppTitle = QStringLiteral("BRISKEL - Plimzy");
    identity.AppVersion = QStringLiteral("1.2");
    identity.MakerHost = QString::fromLocal8Bit(argv[1]);
    setPostFormCaFile(QString::fromLocal8Bit(argv[2]));
    CheckState state;
    // Stopped when the application is about to quit, as in the toy.
    BackgroundWork work;
    new TChecker(identity, state, work);
    std::thread reader([] {
        std::string line;
        std::getline(std::cin, line);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    const int result = app.exec();
    reader.join();
    return state.checkerRunning() ? 3 : result;
}
