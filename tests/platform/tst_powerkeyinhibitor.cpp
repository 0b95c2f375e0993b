// The power keys against a stand-in for logind on a private bus that serves as the system
// bus: what is asked, that the keys stay held while the toy plays and go back when it lets
// them go, and that a refusal or a missing logind leaves the toy playing.
#include "login1standin.h"
#include "powerkeyinhibitor.h"
#include "privatebus.h"

#include <QtTest>
#include <memory>

namespace {

const QByteArray Request
    = "inhibit handle-power-key:handle-suspend-key:handle-hibernate-key|Plimzy|Plimzy is playing|block";

} // namespace

class TestPowerKeyInhibitor : public QObject
{
    Q_OBJECT

private:
    // Qt connects to the system bus once per process, so one bus serves every test; each
    // test starts the stand-in it needs.
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<Login1StandIn> login1;

    void startLogin1(bool refuse)
    {
        login1 = std::make_unique<Login1StandIn>(bus->address(), refuse);
        QVERIFY(login1->isReady());
    }

private slots:
    void initTestCase()
    {
        bus = std::make_unique<PrivateBus>();
        QVERIFY2(bus->isReady(), qPrintable(bus->errorString()));
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus->address().toUtf8());
    }

    void cleanup() { login1.reset(); }

    void holdsTheThreeKeysUntilReleased()
    {
        startLogin1(false);
        PowerKeyInhibitor inhibitor;
        inhibitor.hold(QStringLiteral("Plimzy"), QStringLiteral("Plimzy is playing"));
        QVERIFY(login1->waitForLine(Request));
        QTRY_VERIFY_WITH_TIMEOUT(inhibitor.isHeld(), 5000);
        // Held for as long as the toy plays, not just for the moment of asking.
        QTest::qWait(300);
        QVERIFY(!login1->output().contains("released"));
        inhibitor.release();
        QVERIFY(!inhibitor.isHeld());
        QVERIFY(login1->waitForLine("released"));
    }

    void endingTheInhibitorReleasesTheKeys()
    {
        startLogin1(false);
        auto inhibitor = std::make_unique<PowerKeyInhibitor>();
        inhibitor->hold(QStringLiteral("Plimzy"), QStringLiteral("Plimzy is playing"));
        QTRY_VERIFY_WITH_TIMEOUT(inhibitor->isHeld(), 5000);
        inhibitor.reset();
        QVERIFY(login1->waitForLine("released"));
    }

    void releasedBeforeTheAnswerNothingStaysHeld()
    {
        startLogin1(false);
        PowerKeyInhibitor inhibitor;
        inhibitor.hold(QStringLiteral("Plimzy"), QStringLiteral("Plimzy is playing"));
        inhibitor.release();
        // The answer is taken in the event loop, and there it is let go.
        QTRY_VERIFY_WITH_TIMEOUT(login1->output().contains("released"), 5000);
        QVERIFY(!inhibitor.isHeld());
    }

    void refusedOrMissingPlaysOn_data()
    {
        QTest::addColumn<bool>("login1There");
        QTest::newRow("logind refuses") << true;
        QTest::newRow("no logind on the bus") << false;
    }

    void refusedOrMissingPlaysOn()
    {
        QFETCH(bool, login1There);
        if (login1There)
            startLogin1(true);
        PowerKeyInhibitor inhibitor;
        inhibitor.hold(QStringLiteral("Plimzy"), QStringLiteral("Plimzy is playing"));
        if (login1There)
            QVERIFY(login1->waitForLine(Request));
        QTest::qWait(300);
        QVERIFY(!inhibitor.isHeld());
    }
};

QTEST_GUILESS_MAIN(TestPowerKeyInhibitor)
#include "tst_powerkeyinhibitor.moc"
