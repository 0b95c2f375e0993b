// Start-up time of the real toy under Xvfb and openbox: from starting the process to the
// first frame of the tiled background on the screen.
#include "tileprobe.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    X11Session x;
    if (!x.isReady()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(x.errorString()));
        return 1;
    }
    std::vector<qint64> runs;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer clock;
        clock.start();
        QProcess *toy = x.startPlimzy();
        if (!toy)
            return 1;
        qint64 painted = -1;
        while (clock.elapsed() < 10000) {
            if (tileInScreenMiddle(x)) {
                painted = clock.elapsed();
                break;
            }
        }
        x.stop(toy);
        runs.push_back(painted);
        std::printf("run %d: first painted frame after %lld ms\n", run + 1, static_cast<long long>(painted));
        QThread::msleep(300);
    }
    std::sort(runs.begin(), runs.end());
    std::printf(
        "start-up to first painted frame: median %lld ms\n", static_cast<long long>(runs[runs.size() / 2]));
    return 0;
}
