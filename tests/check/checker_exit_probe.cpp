// Runs the update check worker against the server named on the command line and returns from
// main() as soon as a line arrives on standard input, whatever the worker is doing.
//
//     checker_exit_probe <host:port> <CA file>

#include "appidentity.h"
#include "checker.h"
#include "postform.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    AppCompany = QStringLiteral("BRISKEL");
    AppProduct = QStringLiteral("Plimzy");
    AppTitle = QStringLiteral("BRISKEL - Plimzy");
    AppVersion = QStringLiteral("1.2");
    MakerHost = QString::fromLocal8Bit(argv[1]);
    SetPostFormCaFile(QString::fromLocal8Bit(argv[2]));
    new TChecker;
    std::string line;
    std::getline(std::cin, line);
    return 0;
}
