// The toy under headless sway with two outputs side by side: a click on either output gives
// it the keyboard there and keeps sway's shortcuts from acting, typed keys paint letters, an
// output plugged in is covered within a second and one taken away leaves the toy playing,
// locked.
#include "playpixels.h"
#include "swaybindings.h"
#include "toyidentity.h"
#include "waylandsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

namespace {

const QString ToyApp = QStringLiteral("com.briskel.plimzy");
const QString ToyTitle = playWindowTitle();
const QString SurfaceTitle = QStringLiteral("Plimzy");

} // namespace

class TestWaylandScreens : public QObject
{
    Q_OBJECT

private:
    void click(const WaylandSession &session, const QPoint &at)
    {
        QVERIFY(session.sway(QStringLiteral("seat seat0 cursor set %1 %2").arg(at.x()).arg(at.y())));
        QVERIFY(session.sway(QStringLiteral("seat seat0 cursor press button1")));
        QVERIFY(session.sway(QStringLiteral("seat seat0 cursor release button1")));
    }

    // Types a few wide letters and looks at the screen while they live (a second), more than once:
    // a slow build (the sanitizers) may paint them only some hundred milliseconds later.
    // `leaveOut`: where a click's picture may be.
    QImage typedLetters(const WaylandSession &session, const QRect &area, const QRect &leaveOut = {})
    {
        QImage shot;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!session.wtype({ QStringLiteral("WMWMW") }))
                return {};
            QElapsedTimer clock;
            clock.start();
            do {
                shot = session.screenshot();
                if (!shot.isNull() && letterPixels(shot, area, leaveOut) > 2000)
                    return shot;
            } while (clock.elapsed() < 900);
        }
        return shot;
    }

    // Clicks at `at` and waits until keys typed there paint letters on that output: then the
    // toy has the keyboard there, and has asked sway for the lock before it saw those keys.
    void takeKeyboardAt(const WaylandSession &session, const QPoint &at)
    {
        const bool main = at.x() < 1280;
        click(session, at);
        QTRY_COMPARE_WITH_TIMEOUT(session.focusedTitle(), main ? ToyTitle : SurfaceTitle, 2000);
        const QRect output = main ? MainPlayArea : RightOutput;
        const QRect picture(at - QPoint(250, 260), QSize(500, 520));
        const QImage shot = typedLetters(session, output, picture);
        QVERIFY2(letterPixels(shot, output, picture) > 2000,
            qPrintable(QString::number(letterPixels(shot, output, picture))));
    }

    // Starts the toy on the session's two outputs: its play window has the keyboard on the
    // left one, its play surface covers the right one.
    void startToyOnBothOutputs(WaylandSession &session)
    {
        QVERIFY2(session.isReady(), qPrintable(session.errorString()));
        QVERIFY(session.startPlimzy());
        QVERIFY(session.waitForFocus(ToyApp));
        QTRY_COMPARE_WITH_TIMEOUT(
            session.titlesOn(QStringLiteral("HEADLESS-2")), QStringList { SurfaceTitle }, 3000);
    }

    void combinationsDoNothing(const WaylandSession &session)
    {
        for (const SwayBinding &binding : systemKeyBindings())
            QVERIFY(session.key(QLatin1String(binding.combo)));
        QTest::qWait(500);
        QCOMPARE(markersLeft(session), QStringList());
    }

    // The play window's area on the left output, between its menu bar and status bar, and the
    // right output, all play surface.
    const QRect MainPlayArea { 0, 30, 1280, 740 };
    const QRect RightOutput { 1280, 0, 1280, 800 };

private slots:
    void everyOutputIsTheToys()
    {
        WaylandSession session(systemKeyBindingsConfig(), 2);
        startToyOnBothOutputs(session);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(session.titlesOn(QStringLiteral("HEADLESS-1")), QStringList { ToyTitle });

        for (const QPoint &at : { QPoint(1900, 400), QPoint(640, 400), QPoint(2000, 300) }) {
            takeKeyboardAt(session, at);
            if (QTest::currentTestFailed())
                return;
            combinationsDoNothing(session);
        }
        // Typed keys paint letters on the output that has the keyboard, and only there. First
        // the clicks' pictures (three seconds) and the letters before go, so that no pixel of
        // theirs counts.
        QTRY_COMPARE_WITH_TIMEOUT(letterPixels(session.screenshot(), MainPlayArea), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(letterPixels(session.screenshot(), RightOutput), 0, 5000);
        const QImage shot = typedLetters(session, RightOutput);
        QVERIFY2(letterPixels(shot, RightOutput) > 2000,
            qPrintable(QString::number(letterPixels(shot, RightOutput))));
        QCOMPARE(letterPixels(shot, MainPlayArea), 0);

        // An output plugged in is covered within a second.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(session.sway(QStringLiteral("create_output")));
        QTRY_COMPARE_WITH_TIMEOUT(
            session.titlesOn(QStringLiteral("HEADLESS-3")), QStringList { SurfaceTitle }, 1000);
        qInfo("output plugged in to its surface mapped: %lld ms", clock.elapsed());
    }

    // One taken away: the toy plays on, locked, on the output left.
    void anOutputTakenAwayLeavesTheToyPlaying()
    {
        WaylandSession session(systemKeyBindingsConfig(), 2);
        startToyOnBothOutputs(session);
        if (QTest::currentTestFailed())
            return;

        // sway unplugs a headless output from 1.8 on. Before, it can only be disabled, which
        // wlroots refuses for headless outputs (before 0.16): sway logs "Failed to commit
        // output" and keeps it. The X11 screens test takes a monitor away on any machine.
        if (!session.sway(QStringLiteral("output HEADLESS-2 unplug")))
            session.sway(QStringLiteral("output HEADLESS-2 disable"));
        QTest::qWait(500);
        if (session.activeOutputs().contains(QStringLiteral("HEADLESS-2")))
            QSKIP("this sway cannot take a headless output away");

        takeKeyboardAt(session, QPoint(640, 400));
        if (QTest::currentTestFailed())
            return;
        combinationsDoNothing(session);
    }
};

QTEST_GUILESS_MAIN(TestWaylandScreens)
#include "tst_wayland_screens.moc"
