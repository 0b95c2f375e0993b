#include "x11session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Pixels in the letters' own colours: white, yellow or lime. The background tile is a dark
// green that never comes close.
bool isLetterColour(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const bool high = g > 230;
    return high && ((r > 230 && b > 230) || (r > 230 && b < 40) || (r < 40 && b < 40));
}

// Letter pixels in the play area, leaving out the menu and status bar rows.
int letterPixels(const QImage &shot)
{
    int count = 0;
    for (int y = 30; y < shot.height() - 30; y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            count += isLetterColour(shot.pixel(x, y));
    return count;
}

} // namespace

// The real toy on a real X server with a window manager, driven like a child would.
class TestX11PlayWindow : public QObject
{
    Q_OBJECT

private slots:
    void coversTheScreenPaintsLettersAndLeavesOnAltF4WithTheMenuHidden()
    {
        X11Session x;
        QVERIFY2(x.isReady(), qPrintable(x.errorString()));
        QProcess *toy = x.startPlimzy();
        QVERIFY(toy);
        QVERIFY(x.waitForFocus(QStringLiteral("BRISKEL - Plimzy")));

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
        const QImage during = x.screenshot();
        QVERIFY2(letterPixels(during) > 2000, qPrintable(QString::number(letterPixels(during))));

        // One second of life each, then the background is whole again.
        QTRY_COMPARE_WITH_TIMEOUT(letterPixels(x.screenshot()), 0, 3000);

        // With the menu bar hidden, Alt+F4 still leaves.
        QVERIFY(x.key(QStringLiteral("ctrl+m")));
        QTest::qWait(300);
        QCOMPARE(x.focusedWindowName(), QStringLiteral("BRISKEL - Plimzy"));
        QVERIFY(x.key(QStringLiteral("alt+F4")));
        QVERIFY(toy->waitForFinished(5000));
        QCOMPARE(toy->exitStatus(), QProcess::NormalExit);
    }
};

QTEST_GUILESS_MAIN(TestX11PlayWindow)
#include "tst_x11_playwindow.moc"
