// How soon the toy lets go of the keyboard when another program's window becomes active on
// X11 (Xvfb with openbox), and whether a key typed the moment the focus moves reaches that
// program. Each round puts the focus back on the toy, waits until it holds the keyboard,
// asks the window manager to activate a terminal, and measures from the moment the terminal
// has the focus to the moment the keyboard is free.
#include "x11session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>

namespace {

template<typename Condition> qint64 waitMicroseconds(const Condition &condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QThread::usleep(500);
    }
    return clock.nsecsElapsed() / 1000;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = app.arguments().value(1, QStringLiteral("30")).toInt();
    X11Session x;
    if (!x.isReady()) {
        std::fprintf(stderr, "%s\n", qPrintable(x.errorString()));
        return 1;
    }
    QTemporaryDir folder;
    const QString typed = folder.filePath(QStringLiteral("typed"));
    x.start(QStringLiteral("xterm"),
        { QStringLiteral("-T"), QStringLiteral("other"), QStringLiteral("-fa"),
            QStringLiteral("DejaVu Sans Mono"), QStringLiteral("-geometry"), QStringLiteral("60x8+100+300"),
            QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("stty raw -echo; cat > '%1'").arg(typed) });
    const quint64 other = x.waitForWindow(QStringLiteral("other"));
    QProcess *toy = x.startPlimzy();
    const quint64 toyWindow = x.waitForWindow(QStringLiteral("BRISKEL - Plimzy"));
    if (!other || !toy || !toyWindow) {
        std::fprintf(stderr, "the terminal or the toy did not show\n");
        return 1;
    }

    QList<qint64> releases;
    QList<qint64> totals; // from asking the window manager to the keyboard being free
    int arrived = 0;
    for (int round = 0; round < rounds; ++round) {
        if (!x.activate(toyWindow) || waitMicroseconds([&] { return x.keyboardGrabbed(); }, 5000) < 0) {
            std::fprintf(stderr, "round %d: the toy did not take the keyboard back\n", round);
            continue;
        }
        QThread::msleep(100);
        QProcess activate;
        activate.setProcessEnvironment(x.environment());
        QElapsedTimer sinceRequest;
        sinceRequest.start();
        activate.start(
            QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QString::number(other) });
        if (waitMicroseconds([&] { return x.focusedWindow() == other; }, 5000) < 0) {
            std::fprintf(stderr, "round %d: the terminal did not get the focus\n", round);
            continue;
        }
        // A key at once, as a parent typing straight away would, while the release is timed.
        const qint64 before = QFile(typed).size();
        QProcess type;
        type.setProcessEnvironment(x.environment());
        type.start(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("x") });
        const qint64 release = waitMicroseconds([&] { return !x.keyboardGrabbed(); }, 5000);
        type.waitForFinished(5000);
        releases << release;
        totals << sinceRequest.nsecsElapsed() / 1000;
        activate.waitForFinished(5000);
        if (waitMicroseconds([&] { return QFile(typed).size() > before; }, 1000) >= 0)
            ++arrived;
    }
    if (releases.isEmpty())
        return 1;
    std::sort(releases.begin(), releases.end());
    std::sort(totals.begin(), totals.end());
    std::printf("X11 (Xvfb + openbox), %lld rounds\n", qlonglong(releases.size()));
    std::printf("  focus on the terminal -> keyboard free: median %.1f ms, max %.1f ms\n",
        releases.at(releases.size() / 2) / 1000.0, releases.last() / 1000.0);
    std::printf("  activation asked of the window manager -> keyboard free: median %.1f ms, max %.1f ms\n",
        totals.at(totals.size() / 2) / 1000.0, totals.last() / 1000.0);
    std::printf("  a key typed as soon as the terminal had the focus reached it: %d of %lld\n", arrived,
        qlonglong(releases.size()));
    return 0;
}
