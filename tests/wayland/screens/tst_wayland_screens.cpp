// The toy under headless sway with two outputs side by side: a click on either output keeps
// sway's shortcuts from acting, typed keys paint letters, an output plugged in is covered
// within a second and one taken away leaves the toy playing, locked.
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
    void click(const WaylandSession &session, int x, int y)
    {
        QVERIFY(session.sway(QStringLiteral("seat seat0 cursor set %1 %2").arg(x).arg(y)));
        QVERIFY(session.sway(QStringLiteral("seat seat0 cursor press button1")));
        QVERIFY(session.sway(QStringLiteral("seat seat0 cursor release button1")));
    }

    // Types a few wide letters and looks at the screen while they live (a second), more than once:
    // a slow build (the sanitizers) may paint them only some hundred milliseconds later.
    QImage typedLetters(const WaylandSession &session, const QRect &area)
    {
        QImage shot;
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!session.wtype({ QStringLiteral("WMWMW") }))
                return {};
            QElapsedTimer clock;
            clock.start();
            do {
                shot = session.screenshot();
                if (!shot.isNull() && letterPixels(shot, area) > 2000)
                    return shot;
            } while (clock.elapsed() < 900);
        }
        return shot;
    }

    void combinationsDoNothing(const WaylandSession &session)
    {
        for (const SwayBinding &binding : systemKeyBindings())
            QVERIFY(session.key(QLatin1String(binding.combo)));
        QTest::qWait(500);
        QCOMPARE(markersLeft(session), QStringList());
    }

private slots:
    void everyOutputIsTheToys()
    {
        WaylandSession session(systemKeyBindingsConfig(), 2);
        QVERIFY2(session.isReady(), qPrintable(session.errorString()));
        QVERIFY(session.startPlimzy());
        QVERIFY(session.waitForFocus(ToyApp));
        QTRY_COMPARE_WITH_TIMEOUT(
            session.titlesOn(QStringLiteral("HEADLESS-2")), QStringList { SurfaceTitle }, 3000);
        QCOMPARE(session.titlesOn(QStringLiteral("HEADLESS-1")), QStringList { ToyTitle });

        for (const QPoint &at : { QPoint(1900, 400), QPoint(640, 400), QPoint(2000, 300) }) {
            click(session, at.x(), at.y());
            QTRY_COMPARE_WITH_TIMEOUT(session.focusedTitle(), at.x() < 1280 ? ToyTitle : SurfaceTitle, 2000);
            combinationsDoNothing(session);
        }
        // Typed keys paint letters on the output that has the keyboard. The clicks' stamps go
        // first (three seconds), so that no pixel of theirs counts as a letter.
        QTest::qWait(3100);
        const QRect right(1280, 0, 1280, 800);
        const QImage shot = typedLetters(session, right);
        QVERIFY2(letterPixels(shot, right) > 2000, qPrintable(QString::number(letterPixels(shot, right))));
        QCOMPARE(letterPixels(shot, QRect(0, 30, 1280, 740)), 0);

        // An output plugged in is covered within a second.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(session.sway(QStringLiteral("create_output")));
        QTRY_COMPARE_WITH_TIMEOUT(
            session.titlesOn(QStringLiteral("HEADLESS-3")), QStringList { SurfaceTitle }, 1000);
        qInfo("output plugged in to its surface mapped: %lld ms", clock.elapsed());

        // One taken away: the toy plays on, locked.
        QVERIFY(session.sway(QStringLiteral("output HEADLESS-2 disable")));
        QTest::qWait(500);
        click(session, 640, 400);
        QTRY_COMPARE_WITH_TIMEOUT(session.focusedTitle(), ToyTitle, 2000);
        combinationsDoNothing(session);
        QTest::qWait(3100);
        const QRect left(0, 30, 1280, 740);
        QVERIFY(letterPixels(typedLetters(session, left), left) > 2000);
    }
};

QTEST_GUILESS_MAIN(TestWaylandScreens)
#include "tst_wayland_screens.moc"
