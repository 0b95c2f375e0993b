// What a frame of the code rain costs, and what the About window costs the machine while it
// is open and after it closed.

#include "aboutbox.h"
#include "rain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

struct Figures
{
    double median = 0;
    double p95 = 0;
};

Figures summarise(std::vector<double> micros)
{
    std::sort(micros.begin(), micros.end());
    return { micros[micros.size() / 2], micros[micros.size() * 95 / 100] };
}

// A still About window whose rain covers width x height pixels with the window that large.
// A window that shows a rain's surface the way the About window does.
class RainWindow : public QWidget
{
public:
    RainCanvas rain;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        for (const QRect &rect : event->region())
            painter.drawImage(rect.topLeft(), rain.outCanvas, rect);
    }
};

// Frame cost: RainStep alone, or RainStep plus the repaint it asks for when shown.
void measure(const char *name, int width, int height, bool shown)
{
    auto *box = new RainWindow;
    box->setFixedSize(width, height);
    if (shown) {
        box->show();
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    box->rain.RainWord = QStringLiteral("zuz"); // the About window's letters
    box->rain.bitmapWidth = width;
    box->rain.bitmapHeight = height;
    ResetRainSurface(box->rain, *box);
    QCoreApplication::processEvents();
    const int frames = 600;
    std::vector<double> micros;
    micros.reserve(frames);
    for (int frame = 0; frame < frames + 50; ++frame) {
        QElapsedTimer timer;
        timer.start();
        RainStep(box->rain, *box);
        if (shown)
            QCoreApplication::processEvents();
        const double elapsed = timer.nsecsElapsed() / 1000.0;
        if (frame >= 50) // the first frames render the glyph cells
            micros.push_back(elapsed);
    }
    const Figures figures = summarise(micros);
    std::printf("%-44s %5d drops  median %8.1f us  p95 %8.1f us\n", name, box->rain.RainDropCount,
        figures.median, figures.p95);
    delete box;
}

double cpuMillis()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec * 1000.0 + usage.ru_utime.tv_usec / 1000.0 + usage.ru_stime.tv_sec * 1000.0
        + usage.ru_stime.tv_usec / 1000.0;
}

void runFor(int millis)
{
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

// Opened the way the play window opens it: modally, closed with "OK".
void cpuWhileOpenAndAfter()
{
    const int period = 5000;
    QPointer<TAboutBox> box = new TAboutBox(AppIdentity {});
    // Counted at the rain's timer, which goes with the window.
    quint32 drawn = 0;
    QObject::connect(
        box->findChild<QTimer *>(QStringLiteral("tmTimer")), &QTimer::timeout, [&drawn] { ++drawn; });
    quint32 ticks = 0;
    quint32 frames = 0;
    double before = 0;
    double open = 0;
    QTimer::singleShot(300, [&] {
        ticks = drawn;
        before = cpuMillis();
    });
    QTimer::singleShot(300 + period, [&] {
        open = cpuMillis() - before;
        frames = drawn - ticks;
        box->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    });
    box->exec();
    std::printf("About window destroyed when closed: %s\n", box.isNull() ? "yes" : "NO");
    ticks = drawn;
    before = cpuMillis();
    runFor(period);
    const double closed = cpuMillis() - before;
    std::printf("CPU with the About window open:  %7.1f ms in %d ms (%.2f %% of one core), %u frames\n", open,
        period, 100.0 * open / period, frames);
    std::printf("CPU after it closed:             %7.1f ms in %d ms (%.2f %% of one core), %u frames\n",
        closed, period, 100.0 * closed / period, drawn - ticks);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    measure("designed window 452x400, RainStep", 452, 400, false);
    measure("designed window 452x400, RainStep + repaint", 452, 400, true);
    measure("3840x2160, RainStep", 3840, 2160, false);
    measure("3840x2160, RainStep + repaint", 3840, 2160, true);
    measure("20000x1080 (drop limit), RainStep", 20000, 1080, false);
    cpuWhileOpenAndAfter();
    return 0;
}
