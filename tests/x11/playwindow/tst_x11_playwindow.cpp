#include "playpixels.h"
#include "toyidentity.h"
#include "x11session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

int letterPixels(const QImage &shot)
{
    return letterPixels(shot, playArea(shot));
}

} // namespace

// The real toy on a real X server with a window manager, driven like a child would.
class TestX11PlayWindow : public QObject
{
    Q_OBJECT

private slots:
    void coversTheScreenPaintsLettersStampsAndLeavesOnAltF4WithTheMenuHidden()
    {
        X11Session x;
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));
        QProcess *toy = x.startPlimzy();
        QVERIFY(toy);
        QVERIFY(x.waitForFocus(playWindowTitle()));

        const QString geometry = x.xdotool({ "getwindowfocus", "getwindowgeometry" });
        QVERIFY2(geometry.contains(QStringLiteral("Position: 0,0")), qPrintable(geometry));
        QVERIFY2(geometry.contains(QStringLiteral("Geometry: 1280x800")), qPrintable(geometry));

        QImage before;
        QTRY_VERIFY_WITH_TIMEOUT(!(before = x.screenshot()).isNull()
                && qGreen(before.pixel(640, 400)) > qRed(before.pixel(640, 400)) + 20,
            5000);
        QCOMPARE(letterPixels(before), 0);
        const QRgb middle = before.pixel(640, 400);
        QVERIFY2(qGreen(middle) < 140 && qBlue(middle) < qGreen(middle), "the background is dark green");

        QVERIFY(x.type(QStringLiteral("WMBO")));
        // The letters show once the toy has painted them, later on a busy machine.
        QImage during;
        QTRY_VERIFY2_WITH_TIMEOUT(letterPixels(during = x.screenshot()) > 2000,
            qPrintable(QString::number(letterPixels(during))), 3000);

        // One second of life each, then the background is whole again.
        QTRY_COMPARE_WITH_TIMEOUT(letterPixels(x.screenshot()), 0, 3000);

        // A click stamps the picture at the pointer for about three seconds.
        const QPoint pointer(640, 400);
        QVERIFY(x.click(pointer.x(), pointer.y()));
        QElapsedTimer stamped;
        stamped.start();
        const QRect around(pointer - QPoint(200, 200), QSize(400, 400));
        QTRY_VERIFY_WITH_TIMEOUT(starPixels(x.screenshot(), around) > 500, 2000);
        QCOMPARE(starPixels(x.screenshot(), QRect(0, 30, 300, 300)), 0);
        QTRY_COMPARE_WITH_TIMEOUT(starPixels(x.screenshot(), around), 0, 5000);
        QVERIFY2(stamped.elapsed() > 2500, qPrintable(QString::number(stamped.elapsed())));

        // With the menu bar hidden, Alt+F4 still leaves.
        QVERIFY(x.key(QStringLiteral("ctrl+m")));
        QTest::qWait(300);
        QCOMPARE(x.focusedWindowName(), playWindowTitle());
        QVERIFY(x.key(QStringLiteral("alt+F4")));
        QVERIFY(toy->waitForFinished(5000));
        QCOMPARE(toy->exitStatus(), QProcess::NormalExit);
    }
};

QTEST_GUILESS_MAIN(TestX11PlayWindow)
#include "tst_x11_playwindow.moc"
