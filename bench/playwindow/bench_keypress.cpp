// Cost of one key press from the event to the letter painted, of one mouse press to the picture, and the
// memory a long session of key mashing leaves behind. The window is 1920 x 1080 on the offscreen platform.
#include "appform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A designed component of `window`, found by its name.
template<class T> T *part(QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no component %s", name);
    return found;
}

// Resident memory once the allocator has handed its free pages back, so the figure shows
// what is still in use rather than where the heap once reached.
long residentKiB()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

bool lettersGone(const TAppForm &form)
{
    return std::all_of(form.LetterLabels.begin(), form.LetterLabels.end(), [](QLabel *l) { return !l; });
}

void waitUntilGone(const TAppForm &form)
{
    QElapsedTimer clock;
    clock.start();
    while (!lettersGone(form) && clock.elapsed() < 10000)
        QTest::qWait(50);
    QTest::qWait(200); // let the released timers go too
}

} // namespace

int main(int argc, char *argv[])
{
    // One 1920 x 1080 screen for the offscreen platform.
    QTemporaryFile config;
    config.open();
    config.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toUtf8());

    QApplication app(argc, argv);
    TAppForm form(QCoreApplication::applicationFilePath());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the play window never showed\n");
        return 1;
    }
    QTest::qWait(200);
    std::printf("window %dx%d, client %dx%d\n", form.width(), form.height(), form.clientArea()->width(),
        form.clientArea()->height());
    const long startKiB = residentKiB();

    // Each press is timed alone; the handler paints its letter before it returns.
    std::vector<double> micros;
    const int presses = argc > 1 ? std::max(2, atoi(argv[1])) : 2000;
    const int mashing = argc > 2 ? atoi(argv[2]) : 10000;
    micros.reserve(presses);
    for (int i = 0; i < presses; ++i) {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&form, char('a' + i % 26));
        micros.push_back(clock.nsecsElapsed() / 1000.0);
        if (i % 50 == 49)
            QTest::qWait(60); // let earlier letters expire now and then, as a child's pauses do
    }
    std::sort(micros.begin(), micros.end());
    std::printf("key press to letter painted: median %.0f us, p99 %.0f us (%d presses)\n",
        micros[presses / 2], micros[presses * 99 / 100], presses);
    waitUntilGone(form);

    // A mouse press to the picture painted: the handler shows the picture, the next pass of
    // the event loop paints it.
    std::vector<double> clicks;
    QLabel *image1 = part<QLabel>(&form, "Image1"); // looked up once, outside the timed part
    for (int i = 0; i < 200; ++i) {
        QCursor::setPos(QPoint(100 + (i * 37) % 1700, 100 + (i * 53) % 850));
        QElapsedTimer clock;
        clock.start();
        QTest::mousePress(image1, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        clicks.push_back(clock.nsecsElapsed() / 1000.0);
        QTest::mouseRelease(image1, Qt::LeftButton, {}, QPoint(5, 5));
    }
    std::sort(clicks.begin(), clicks.end());
    std::printf("mouse press to picture painted: median %.0f us, p99 %.0f us (200 presses)\n",
        clicks[clicks.size() / 2], clicks[clicks.size() * 99 / 100]);

    const long afterFirstKiB = residentKiB();
    // Mashing in bursts of 250 keys, each left to fade before the next: at most a few
    // hundred letters live at once, as with a real child, so the figure shows what stays
    // behind rather than the allocator's high-water mark.
    for (int i = 0; i < mashing; ++i) {
        QTest::keyClick(&form, char('A' + i % 26));
        if (i % 250 == 249)
            waitUntilGone(form);
    }
    waitUntilGone(form);
    const long afterKiB = residentKiB();
    std::printf(
        "resident memory: after start %ld KiB, after the timed presses %ld KiB, after %d more %ld KiB "
        "(growth over those: %ld KiB)\n",
        startKiB, afterFirstKiB, mashing, afterKiB, afterKiB - afterFirstKiB);
    return 0;
}
