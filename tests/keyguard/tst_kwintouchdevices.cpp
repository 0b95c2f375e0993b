// What the toy makes of kwin's device list, against a stand-in for kwin on a private session
// bus.
#include "kwindevicesstandin.h"
#include "kwintouchdevices.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>
#include <memory>

using Kind = KWinDevicesStandIn::Kind;
using Kinds = std::vector<Kind>;
// Registered as a metatype so that the data table can hold a device list in a column and QFETCH
// can take it out again.
Q_DECLARE_METATYPE(Kinds)

class TestKWinTouchDevices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // QTest runs this after every data row too, so the kwin of one row has left the bus before the
    // next row makes its watcher.
    void cleanup() { m_kwin.reset(); }

    void touchFollowsTheDevices_data();
    void touchFollowsTheDevices();
    void aTouchpadPluggedInLaterCounts();
    void aKWinThatStartsLaterIsAsked();

private:
    KWinDevicesStandIn *startKWin(const Kinds &devices, bool withList = true)
    {
        m_kwin = std::make_unique<KWinDevicesStandIn>(m_bus->address());
        return m_kwin->start(devices, withList) ? m_kwin.get() : nullptr;
    }

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<KWinDevicesStandIn> m_kwin;
};

void TestKWinTouchDevices::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->isReady(), qPrintable(m_bus->errorString()));
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestKWinTouchDevices::touchFollowsTheDevices_data()
{
    QTest::addColumn<bool>("kwin");
    QTest::addColumn<bool>("withList");
    QTest::addColumn<Kinds>("devices");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no kwin") << false << false << Kinds() << false;
    QTest::newRow("kwin without a device list (X11, virtual)") << true << false << Kinds() << false;
    QTest::newRow("no devices") << true << true << Kinds() << false;
    QTest::newRow("keyboard and mouse") << true << true << Kinds { Kind::Keyboard, Kind::Mouse } << false;
    QTest::newRow("a laptop's touchpad") << true << true << Kinds { Kind::Keyboard, Kind::Touchpad, Kind::Mouse }
                                         << true;
    QTest::newRow("a touch screen") << true << true << Kinds { Kind::TouchScreen } << true;
    // The device that is gone comes first, so a failed look at one entry must not end the search
    // through the rest.
    QTest::newRow("a touchpad after a device gone") << true << true << Kinds { Kind::Gone, Kind::Touchpad } << true;
    QTest::newRow("only a device gone") << true << true << Kinds { Kind::Keyboard, Kind::Gone } << false;
}

void TestKWinTouchDevices::touchFollowsTheDevices()
{
    QFETCH(bool, kwin);
    QFETCH(bool, withList);
    QFETCH(Kinds, devices);
    QFETCH(bool, expected);
    if (kwin)
        QVERIFY(startKWin(devices, withList));
    KWinTouchDevices touch;
    // The spy is attached after construction, so a count of one means the answer came later,
    // through the event loop, and was told once.
    QSignalSpy changes(&touch, &KWinTouchDevices::presentChanged);
    if (expected) {
        QTRY_VERIFY_WITH_TIMEOUT(touch.present(), 5000);
        QCOMPARE(changes.size(), 1);
    } else {
        // Nothing signals that a device was not found, so the row waits half a second for a wrong
        // answer to turn up.
        QTest::qWait(500);
        QVERIFY(!touch.present());
        QVERIFY(changes.isEmpty());
    }
}

// Plugged in while the toy plays, then taken away again.
void TestKWinTouchDevices::aTouchpadPluggedInLaterCounts()
{
    KWinDevicesStandIn *kwin = startKWin({ Kind::Keyboard, Kind::Mouse });
    QVERIFY(kwin);
    KWinTouchDevices touch;
    // Leaves time for the first list to be read, so that the touchpad arrives as a later addition
    // and not as part of that list.
    QTest::qWait(300);
    QVERIFY(!touch.present());

    QVERIFY(kwin->plugIn(Kind::Touchpad));
    QTRY_VERIFY_WITH_TIMEOUT(touch.present(), 5000);
    kwin->unplugLast();
    QTRY_VERIFY_WITH_TIMEOUT(!touch.present(), 5000);
}

void TestKWinTouchDevices::aKWinThatStartsLaterIsAsked()
{
    // Made while no kwin is on the bus; the touchpad can only be found if the later arrival is
    // noticed.
    KWinTouchDevices touch;
    QTest::qWait(300);
    QVERIFY(!touch.present());
    QVERIFY(startKWin({ Kind::Touchpad }));
    QTRY_VERIFY_WITH_TIMEOUT(touch.present(), 5000);
}

QTEST_GUILESS_MAIN(TestKWinTouchDevices)
#include "tst_kwintouchdevices.moc"
