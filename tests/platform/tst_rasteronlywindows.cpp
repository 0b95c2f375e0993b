#include "rasteronlywindows.h"

#include <QtTest>

namespace {

constexpr char DecorationSwitch[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

} // namespace

// The switch that keeps Qt's Wayland plugin from loading a GL driver is on while the toy makes
// its windows, off again for the programs it starts later, and never over a choice the user
// made.
class TestRasterOnlyWindows : public QObject
{
    Q_OBJECT

private slots:
    void switchIsTheToysOnlyWhileItMakesItsWindows_data();
    void switchIsTheToysOnlyWhileItMakesItsWindows();
    void endingWithoutReleaseTakesTheSwitchBack();
};

void TestRasterOnlyWindows::switchIsTheToysOnlyWhileItMakesItsWindows_data()
{
    QTest::addColumn<bool>("userSet");
    QTest::addColumn<QByteArray>("userValue");
    QTest::addColumn<QByteArray>("whileMaking");

    QTest::newRow("unset") << false << QByteArray() << QByteArray("1");
    QTest::newRow("the user's 0") << true << QByteArray("0") << QByteArray("0");
    QTest::newRow("the user's empty value") << true << QByteArray() << QByteArray();
}

void TestRasterOnlyWindows::switchIsTheToysOnlyWhileItMakesItsWindows()
{
    QFETCH(bool, userSet);
    QFETCH(QByteArray, userValue);
    QFETCH(QByteArray, whileMaking);
    qunsetenv(DecorationSwitch);
    if (userSet)
        qputenv(DecorationSwitch, userValue);

    RasterOnlyWindows rasterOnly;
    QVERIFY(qEnvironmentVariableIsSet(DecorationSwitch));
    QCOMPARE(qgetenv(DecorationSwitch), whileMaking);

    rasterOnly.release();
    QCOMPARE(qEnvironmentVariableIsSet(DecorationSwitch), userSet);
    QCOMPARE(qgetenv(DecorationSwitch), userValue);
    qunsetenv(DecorationSwitch);
}

void TestRasterOnlyWindows::endingWithoutReleaseTakesTheSwitchBack()
{
    qunsetenv(DecorationSwitch);
    {
        RasterOnlyWindows rasterOnly;
        QVERIFY(qEnvironmentVariableIsSet(DecorationSwitch));
    }
    QVERIFY(!qEnvironmentVariableIsSet(DecorationSwitch));
}

QTEST_GUILESS_MAIN(TestRasterOnlyWindows)
#include "tst_rasteronlywindows.moc"
