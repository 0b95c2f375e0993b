#include "toyidentity.h"
#include "waylandsession.h"
#include "x11session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(WaylandSession::Compositor)

namespace {

// The libraries of a GL driver: the vendor halves of EGL and GLX that libglvnd loads, Mesa's
// DRI drivers and the LLVM they compile shaders with. (libEGL.so.1 and libGLX.so.0 themselves
// are only libglvnd's small dispatchers, which Qt's GUI library links against.)
const QRegularExpression GlDriver(
    QStringLiteral(R"((libEGL_\w+|libGLX_\w+|_dri|libLLVM|libvulkan)[\w.-]*\.so)"));

// The GL driver libraries mapped into a running process, by file name.
QStringList glDriverLibraries(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("(cannot read %1)").arg(maps.fileName()) };
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && GlDriver.match(path).hasMatch() && !found.contains(path))
            found << path;
    }
    return found;
}

// The Wayland request that hands the compositor a window's first picture, in the client's
// own protocol log.
const QRegularExpression BufferAttached(QStringLiteral(R"(wl_surface@\d+\.attach\(wl_buffer@)"));

} // namespace

// Every window of the toy is drawn in memory and handed over as shared memory: a GL driver
// in its process would be some 50 MB of memory for nothing, and one more library whose
// leftovers a leak checker sees as leaks once it is unloaded at exit. Checked once the toy
// has shown its window, when Qt has made every choice about how to draw it.
class TestGlDriver : public QObject
{
    Q_OBJECT

private slots:
    void noGlDriverOnWayland_data();
    void noGlDriverOnWayland();
    void noGlDriverOnX11();
};

void TestGlDriver::noGlDriverOnWayland_data()
{
    QTest::addColumn<WaylandSession::Compositor>("compositor");
    QTest::newRow("sway") << WaylandSession::Compositor::Sway;
    // The desktop that draws no window decorations itself, where Qt would draw them.
    QTest::newRow("gnome-shell") << WaylandSession::Compositor::GnomeShell;
}

void TestGlDriver::noGlDriverOnWayland()
{
    QFETCH(WaylandSession::Compositor, compositor);
    // The desktop's own start is not what is tested: one that does not come up on a loaded
    // machine gets one fresh start.
    std::unique_ptr<WaylandSession> session;
    for (int attempt = 1; attempt <= 2 && !(session && session->isReady()); ++attempt) {
        session.reset();
        session = std::make_unique<WaylandSession>(compositor);
        if (!session->isReady())
            qWarning("start %d: %s", attempt, qPrintable(session->errorString()));
    }
    QVERIFY(session->isReady());
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    QProcess *toy = session->startPlimzy(debug);
    QVERIFY(toy);

    QString log;
    QElapsedTimer clock;
    clock.start();
    while (!BufferAttached.match(log).hasMatch() && clock.elapsed() < 20000
        && toy->state() == QProcess::Running) {
        toy->waitForReadyRead(200);
        log += QString::fromLocal8Bit(toy->readAllStandardError());
    }
    QVERIFY2(BufferAttached.match(log).hasMatch(), qPrintable(log.right(2000)));
    const QStringList driver = glDriverLibraries(toy->processId());
    QVERIFY2(driver.isEmpty(), qPrintable(driver.join(QLatin1String(", "))));
}

void TestGlDriver::noGlDriverOnX11()
{
    X11Session x;
    QVERIFY2(x.isReady(), qPrintable(x.errorString()));
    QProcess *toy = x.startPlimzy();
    QVERIFY(toy);
    QVERIFY(x.waitForFocus(playWindowTitle()));
    const QStringList driver = glDriverLibraries(toy->processId());
    QVERIFY2(driver.isEmpty(), qPrintable(driver.join(QLatin1String(", "))));
}

QTEST_GUILESS_MAIN(TestGlDriver)
#include "tst_gl_driver.moc"
