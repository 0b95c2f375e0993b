// The program-wide lock verdict from the windows' own lock states, as the platform guards
// set them.
#include "keyboardhook.h"
#include "lockstate.h"
#include "lockwatch.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace std::chrono_literals;

namespace {
// The tests measure in parts of this: half of it (100 ms) is too early for a verdict, twice of it
// (400 ms) is surely past it.
constexpr auto Grace = 200ms;
}

class TestLockWatch : public QObject
{
    Q_OBJECT
private slots:
    void noLockIsToldAfterTheGrace();
    void aLockThatComesIsToldAtOnce();
    void shortLapsesAreNotTold_data();
    void shortLapsesAreNotTold();
    void everyWindowMustHold();
    void aWindowThatGoesIsForgotten();
    void watchingTwiceChangesNothing();
};

void TestLockWatch::noLockIsToldAfterTheGrace()
{
    QWidget window;
    LockWatch watch(nullptr, Grace);
    QSignalSpy told(&watch, &LockWatch::heldChanged);
    watch.watch(&window);
    // At 100 ms of the 200 the missing lock is still untold. The verdict then comes once, and 400
    // ms more show that it is not repeated.
    QTest::qWait(int(Grace.count() / 2));
    QCOMPARE(told.count(), 0);
    QTRY_COMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toBool(), false);
    QVERIFY(!watch.isHeld());
    QTest::qWait(int(Grace.count()) * 2);
    QCOMPARE(told.count(), 1);
}

void TestLockWatch::aLockThatComesIsToldAtOnce()
{
    QWidget window;
    LockWatch watch(nullptr, Grace);
    QSignalSpy told(&watch, &LockWatch::heldChanged);
    watch.watch(&window);
    KeyboardHook::lockState(&window)->setHeld(true);
    // No event loop runs between setHeld() and this check, so a gained lock has to be told from
    // within the call.
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toBool(), true);
    QVERIFY(watch.isHeld());
    QVERIFY(KeyboardHook::isHeld(&window));
    // The grace period that was running for the first verdict says nothing more.
    QTest::qWait(int(Grace.count()) * 2);
    QCOMPARE(told.count(), 1);
}

// A lock that goes away and comes back within the grace period (a menu's grab, a request
// answered a moment later) is no news; one that stays away is.
void TestLockWatch::shortLapsesAreNotTold_data()
{
    QTest::addColumn<int>("lapseMs");
    QTest::addColumn<bool>("told");
    // Against a grace of 200 ms, a lapse of 20 ms is over before it runs out, while one of 400 ms
    // outlasts it.
    QTest::newRow("a moment") << 20 << false;
    QTest::newRow("longer than the grace") << int(Grace.count()) * 2 << true;
}

void TestLockWatch::shortLapsesAreNotTold()
{
    QFETCH(int, lapseMs);
    QFETCH(bool, told);
    QWidget window;
    LockWatch watch(nullptr, Grace);
    watch.watch(&window);
    LockState *state = KeyboardHook::lockState(&window);
    state->setHeld(true);
    // Attached after the first verdict, so that only the lapse is counted.
    QSignalSpy spy(&watch, &LockWatch::heldChanged);
    state->setHeld(false);
    QTest::qWait(lapseMs);
    state->setHeld(true);
    QTest::qWait(int(Grace.count()) * 2);
    // A long lapse gives two signals, false when the grace runs out and true when the lock
    // returns; a short one gives none.
    QCOMPARE(spy.count(), told ? 2 : 0);
    if (told) {
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(1).at(0).toBool(), true);
    }
    QVERIFY(watch.isHeld());
}

void TestLockWatch::everyWindowMustHold()
{
    QWidget first, second;
    LockWatch watch(nullptr, Grace);
    watch.watch(&first);
    watch.watch(&second);
    KeyboardHook::lockState(&first)->setHeld(true);
    // One held window of two is not enough, however long it lasts.
    QTest::qWait(int(Grace.count()) * 2);
    QVERIFY(!watch.isHeld());
    KeyboardHook::lockState(&second)->setHeld(true);
    QVERIFY(watch.isHeld());
    // A single loss is enough to end the verdict, but only after the grace, hence the waiting
    // check where the gain above is checked at once.
    KeyboardHook::lockState(&first)->setHeld(false);
    QTRY_VERIFY(!watch.isHeld());
}

void TestLockWatch::aWindowThatGoesIsForgotten()
{
    QWidget stays;
    // Held by pointer so that the window can be destroyed in the middle of the test.
    auto goes = std::make_unique<QWidget>();
    LockWatch watch(nullptr, Grace);
    watch.watch(&stays);
    watch.watch(goes.get());
    KeyboardHook::lockState(&stays)->setHeld(true);
    QTRY_VERIFY(!watch.isHeld());
    QSignalSpy told(&watch, &LockWatch::heldChanged);
    // The only window without a lock goes, which leaves one that holds. The verdict must turn to
    // held inside this call, without a turn of the event loop.
    goes.reset();
    QCOMPARE(told.count(), 1);
    QVERIFY(watch.isHeld());

    // With no window left nothing holds.
    auto last = std::make_unique<QWidget>();
    LockWatch alone(nullptr, Grace);
    alone.watch(last.get());
    KeyboardHook::lockState(last.get())->setHeld(true);
    QVERIFY(alone.isHeld());
    last.reset();
    // An empty set of windows counts as not held, although no remaining window lacks its lock.
    QTRY_VERIFY(!alone.isHeld());
}

void TestLockWatch::watchingTwiceChangesNothing()
{
    QWidget window;
    QWidget child(&window);
    LockWatch watch(nullptr, Grace);
    QSignalSpy told(&watch, &LockWatch::heldChanged);
    watch.watch(&window);
    watch.watch(&window);
    watch.watch(&child); // the same top-level window
    // Three calls to watch() have to share one LockState, found among the top-level window's
    // children.
    QCOMPARE(window.findChildren<LockState *>().size(), 1);
    KeyboardHook::lockState(&window)->setHeld(true);
    // A window entered more than once must not make its gain be told more than once.
    QCOMPARE(told.count(), 1);
}

QTEST_MAIN(TestLockWatch)
#include "tst_lockwatch.moc"
