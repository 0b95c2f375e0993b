// What the toy makes of GNOME Shell's answers about its extension, against a stand-in for
// the shell on a private session bus: the shell's extensions interface and the extension's
// own status object, answering as gnome-shell 43 does.
#include "gnomegesturelock.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

const QString Shell = QStringLiteral("org.gnome.Shell");

// Plays the shell's side: info is what it would say about the extension, set by startShell(), and
// enableAsked keeps each request to turn an extension on, in order.
class Extensions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.Extensions")
public:
    QVariantMap info;
    QStringList enableAsked;

public slots:
    QVariantMap GetExtensionInfo(const QString &uuid)
    {
        // An empty map is the answer for a foreign uuid, and also for the toy's own while info is
        // empty, which makes the row "not known to the shell".
        return uuid == QLatin1String("plimzy@briskel.com") ? info : QVariantMap();
    }
    bool EnableExtension(const QString &uuid)
    {
        enableAsked << uuid;
        // The state changes before the signal goes out, so a listener that asks again on the
        // signal already reads 1.0.
        info.insert(QStringLiteral("state"), 1.0);
        emit ExtensionStateChanged(uuid, info);
        return true;
    }

signals:
    void ExtensionStateChanged(const QString &uuid, const QVariantMap &state);
};

// Only exports Ready. The value is read from m_ready at each query, so startShell() can set it
// before the object is registered.
class Status : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.briskel.Plimzy.TouchLock")
    Q_PROPERTY(bool Ready READ ready)
public:
    bool m_ready = true;
    bool ready() const { return m_ready; }
};

} // namespace

class TestGnomeGestureLock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void stateFollowsTheShell_data();
    void stateFollowsTheShell();
    void turnedOnOnlyWhenAsked();
    void aShellThatStartsLaterIsAsked();

private:
    void startShell(double state, bool statusObject, bool ready);

    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<QDBusConnection> m_shell;
    Extensions m_extensions;
    Status m_status;
};

using State = GnomeGestureLock::State;

void TestGnomeGestureLock::initTestCase()
{
    m_bus = std::make_unique<PrivateBus>();
    QVERIFY2(m_bus->isReady(), qPrintable(m_bus->errorString()));
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus->address().toUtf8());
    // This first call opens the connection that the process then shares, so a bus that cannot be
    // reached fails here and not in a later test.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

// Runs after each data row too. Rows without a shell leave m_shell null, and unregistering a
// status object that was never registered does nothing.
void TestGnomeGestureLock::cleanup()
{
    if (m_shell) {
        m_shell->unregisterService(Shell);
        m_shell->unregisterObject(QStringLiteral("/org/gnome/Shell"));
        m_shell->unregisterObject(QStringLiteral("/com/briskel/Plimzy/TouchLock"));
        // Dropping the QDBusConnection object does not close the connection. Without this, the
        // next connectToBus() under the name "shell" would get the old one back.
        QDBusConnection::disconnectFromBus(m_shell->name());
        m_shell.reset();
    }
    m_extensions.enableAsked.clear();
}

// state < 0: the shell does not know the extension.
void TestGnomeGestureLock::startShell(double state, bool statusObject, bool ready)
{
    // An earlier test may have left state 1.0 here through EnableExtension().
    m_extensions.info.clear();
    if (state >= 0)
        m_extensions.info = { { QStringLiteral("uuid"), QStringLiteral("plimzy@briskel.com") },
            { QStringLiteral("state"), state }, { QStringLiteral("error"), QString() } };
    m_status.m_ready = ready;
    m_shell = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("shell")));
    QVERIFY(m_shell->isConnected());
    QVERIFY(m_shell->registerObject(QStringLiteral("/org/gnome/Shell"), &m_extensions,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    if (statusObject)
        QVERIFY(m_shell->registerObject(QStringLiteral("/com/briskel/Plimzy/TouchLock"), &m_status,
            QDBusConnection::ExportAllProperties));
    // The name is claimed last: a client that reacts to its appearance finds both objects already
    // answering.
    QVERIFY(m_shell->registerService(Shell));
}

// States 2 and 6 count as turned off, 3 and 4 as failing. State 1 is not enough by itself: it
// gives Held only if the status object is there and Ready is true. In the first row no shell is
// started, so its other values go unused.
void TestGnomeGestureLock::stateFollowsTheShell_data()
{
    QTest::addColumn<bool>("shell");
    QTest::addColumn<double>("state");
    QTest::addColumn<bool>("statusObject");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<State>("expected");
    QTest::newRow("no GNOME Shell") << false << 0.0 << false << false << State::NotGnome;
    QTest::newRow("not known to the shell") << true << -1.0 << false << false << State::Unknown;
    QTest::newRow("turned off") << true << 2.0 << false << false << State::Disabled;
    QTest::newRow("never turned on") << true << 6.0 << false << false << State::Disabled;
    QTest::newRow("failed") << true << 3.0 << false << false << State::Failing;
    QTest::newRow("out of date") << true << 4.0 << false << false << State::Failing;
    QTest::newRow("on, holding") << true << 1.0 << true << true << State::Held;
    QTest::newRow("on, the shell's gestures not found") << true << 1.0 << true << false << State::Failing;
    QTest::newRow("on, saying nothing") << true << 1.0 << false << false << State::Failing;
}

void TestGnomeGestureLock::stateFollowsTheShell()
{
    QFETCH(bool, shell);
    QFETCH(double, state);
    QFETCH(bool, statusObject);
    QFETCH(bool, ready);
    QFETCH(State, expected);
    if (shell)
        startShell(state, statusObject, ready);
    GnomeGestureLock lock;
    QSignalSpy changes(&lock, &GnomeGestureLock::stateChanged);
    // NotGnome is also the state before any answer, so polling would succeed at once; the fixed
    // wait gives a wrong change time to happen.
    if (expected == State::NotGnome) {
        QTest::qWait(500);
        QCOMPARE(lock.state(), State::NotGnome);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(lock.state(), expected, 5000);
        // One change means that no passing state was announced on the way. The spy is attached
        // after the constructor, so the change has to come later, from the event loop.
        QCOMPARE(changes.size(), 1);
    }
    QVERIFY(m_extensions.enableAsked.isEmpty());
}

// Turned off: the toy leaves it so until enable() (the parent's answer), then sees it hold.
void TestGnomeGestureLock::turnedOnOnlyWhenAsked()
{
    // The status object is ready from the start, so only state 2.0 keeps the lock from Held.
    startShell(2.0, true, true);
    GnomeGestureLock lock;
    QTRY_COMPARE_WITH_TIMEOUT(lock.state(), State::Disabled, 5000);
    QTest::qWait(300);
    QVERIFY(m_extensions.enableAsked.isEmpty());
    lock.enable();
    QTRY_COMPARE_WITH_TIMEOUT(lock.state(), State::Held, 5000);
    QCOMPARE(m_extensions.enableAsked, QStringList { QStringLiteral("plimzy@briskel.com") });
}

void TestGnomeGestureLock::aShellThatStartsLaterIsAsked()
{
    // Made before the shell exists, so Held can only come from noticing that the service appeared
    // later.
    GnomeGestureLock lock;
    QTest::qWait(300);
    QCOMPARE(lock.state(), State::NotGnome);
    startShell(1.0, true, true);
    QTRY_COMPARE_WITH_TIMEOUT(lock.state(), State::Held, 5000);
}

QTEST_GUILESS_MAIN(TestGnomeGestureLock)
#include "tst_gnomegesturelock.moc"
