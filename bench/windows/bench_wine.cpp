// The Windows toy under Wine on Xvfb and openbox: start-up to the first frame of the tiled
// background, resident memory after start and after a key mash, and the size of the folder a
// parent gets; given the installer too, its size, the time of a silent install, and the first
// start of the installed toy to its first painted frame. Wine's figures, so only a sanity check beside the
// Linux ones (bench_startup, bench_peer), never a measure of the toy on Windows.
#include "processstats.h"
#include "tileprobe.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += QFileInfo(files.next()).size();
    return bytes;
}

// Starts the toy and waits for the background's green in the middle of the screen: the
// milliseconds to the first painted frame (-1: none within a minute), and the toy's process.
QPair<qint64, QProcess *> startToFirstFrame(
    X11Session &x, const QProcessEnvironment &wine, const QString &exe)
{
    QElapsedTimer clock;
    clock.start();
    QProcess *toy = x.start(QStringLiteral("wine"), { exe }, wine);
    if (!toy)
        return { -1, nullptr };
    while (clock.elapsed() < 60000)
        if (tileInScreenMiddle(x))
            return { clock.elapsed(), toy };
    return { -1, toy };
}

void leave(X11Session &x, QProcess *toy)
{
    x.key(QStringLiteral("alt+F4"));
    if (!toy->waitForFinished(10000))
        x.stop(toy);
    QThread::msleep(500);
}

// Runs a Windows program on the X session to its end; its milliseconds, or -1 when it failed.
qint64 runTimed(const X11Session &x, const QProcessEnvironment &wine, const QStringList &programAndArguments)
{
    QProcess process;
    QProcessEnvironment env = x.environment();
    env.insert(wine);
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral("wine"), programAndArguments);
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return -1;
    return clock.elapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr,
            "usage: bench_wine WINDOWS_FOLDER [INSTALLER]   (scripts/build-windows.sh [--installer] makes "
            "them)\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    X11Session x;
    QTemporaryDir prefix;
    if (!x.isReady() || !prefix.isValid()) {
        std::fprintf(stderr, "no X session: %s\n", qPrintable(x.errorString()));
        return 1;
    }
    QProcessEnvironment wine;
    wine.insert("WINEPREFIX", prefix.path());
    wine.insert("WINEDEBUG", "-all");
    wine.insert("WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d");
    wine.insert("http_proxy", "");
    x.start(QStringLiteral("wineserver"), { "--foreground", "--persistent" }, wine);

    std::vector<qint64> runs;
    double afterStart = -1, afterMash = -1;
    for (int run = 0; run < 6; ++run) {
        const auto [painted, toy] = startToFirstFrame(x, wine, folder + "/plimzy.exe");
        if (!toy)
            return 1;
        // The first run also makes the Wine prefix; it is reported apart.
        std::printf("run %d: first painted frame after %lld ms%s\n", run + 1, static_cast<long long>(painted),
            run == 0 ? " (Wine making its prefix)" : "");
        if (run > 0)
            runs.push_back(painted);
        if (run == 1) {
            QThread::msleep(2000);
            afterStart = residentMb(toy->processId());
            QString keys;
            for (int i = 0; i < 1000; ++i)
                keys += QChar('a' + QRandomGenerator::global()->bounded(26));
            x.type(keys);
            QThread::msleep(2000);
            afterMash = residentMb(toy->processId());
        }
        leave(x, toy);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("start-up to first painted frame under Wine: median %lld ms of %zu runs\n",
        static_cast<long long>(runs[runs.size() / 2]), runs.size());
    std::printf("resident memory of plimzy.exe under Wine: %.1f MB after start, %.1f MB after 1000 keys\n",
        afterStart, afterMash);
    std::printf("the Windows folder: %.1f MB\n", double(folderBytes(folder)) / 1e6);

    if (argc == 3) {
        const QString installer = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
        std::printf("the installer: %.1f MB\n", double(QFileInfo(installer).size()) / 1e6);
        const QString uninstaller = QStringLiteral("C:\\Program Files\\Plimzy\\Uninstall.exe");
        std::vector<qint64> installs, firstStarts;
        for (int run = 0; run < 3; ++run) {
            installs.push_back(runTimed(x, wine, { installer, "/S" }));
            const auto [painted, toy] = startToFirstFrame(x, wine, "C:\\Program Files\\Plimzy\\plimzy.exe");
            firstStarts.push_back(painted);
            if (toy)
                leave(x, toy);
            runTimed(x, wine, { uninstaller, "/S", "_?=C:\\Program Files\\Plimzy" });
        }
        std::sort(installs.begin(), installs.end());
        std::sort(firstStarts.begin(), firstStarts.end());
        std::printf("silent install under Wine: median %lld ms of 3 (%lld to %lld)\n",
            static_cast<long long>(installs[1]), static_cast<long long>(installs[0]),
            static_cast<long long>(installs[2]));
        std::printf("first start of the installed toy to its first painted frame: median %lld ms of 3\n",
            static_cast<long long>(firstStarts[1]));
    }
    QProcess kill;
    kill.setProcessEnvironment(wine);
    kill.start(QStringLiteral("wineserver"), { "--kill" });
    kill.waitForFinished(10000);
    return 0;
}
