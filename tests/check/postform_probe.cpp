// Posts one form to the address on the command line and reports, on standard output, how long
// the call took in milliseconds and then its error, if it raised one. Exits with 0 whether or
// not the post succeeded; tests run it where the network is not their own (silentdns).
//
//     postform_probe <address> <time-out in ms>

#include "postform.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    QCoreApplication app(argc, argv); // PostForm finds its network helper beside the executable
    QElapsedTimer clock;
    clock.start();
    QString error;
    try {
        PostForm(QString::fromLocal8Bit(argv[1]), { QStringLiteral("cmd=check") }, std::atoi(argv[2]));
    } catch (const PostFormError &e) {
        error = QString::fromUtf8(e.what());
    }
    std::printf("%lld\n%s\n", static_cast<long long>(clock.elapsed()), qPrintable(error));
    return 0;
}
