// The system-key guard against a real Wayland compositor: headless sway whose bindings for
// the task-switching keys leave marker files, keys sent through the virtual-keyboard
// protocol as from a keyboard, screenshots to see the letters.
#include "swaybindings.h"
#include "toyidentity.h"
#include "waylandsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <functional>
#include <memory>

namespace {

// The app id sway knows the toy by: the name of its desktop entry.
const QString ToyApp = QStringLiteral("com.briskel.plimzy");

} // namespace

class TestKeyguardWayland : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void bindingsActWithoutTheToy();
    void toyHoldsTheSystemKeys();
    void toyEndsOnAltF4();
    void fullScreenTakenAwayIsAskedForAgain();

private:
    // Starts the toy, waits until it has sway's focus and has painted the letter of a typed
    // key: by then its requests, the shortcuts inhibitor among them, have reached sway.
    bool startToy();
    // Whether the screen changes within a few seconds after send() (the toy shows a letter
    // for a second for every character it gets).
    bool screenChangesOn(const std::function<bool()> &send);
    // Waits until the letters of earlier keys are gone and nothing moves on the screen.
    bool waitForStillScreen();
    QStringList markers() const { return markersLeft(*m_session); }

    std::unique_ptr<WaylandSession> m_session;
    QProcess *m_toy = nullptr;
};

void TestKeyguardWayland::init()
{
    m_session = std::make_unique<WaylandSession>(systemKeyBindingsConfig());
    QVERIFY2(m_session->isReady(), qPrintable(m_session->errorString()));
}

void TestKeyguardWayland::cleanup()
{
    m_toy = nullptr;
    m_session.reset();
}

bool TestKeyguardWayland::screenChangesOn(const std::function<bool()> &send)
{
    const QImage before = m_session->screenshot();
    if (before.isNull() || !send())
        return false;
    QElapsedTimer clock;
    clock.start();
    do {
        QThread::msleep(100);
        const QImage after = m_session->screenshot();
        if (!after.isNull() && after != before)
            return true;
    } while (clock.elapsed() < 3000);
    return false;
}

bool TestKeyguardWayland::waitForStillScreen()
{
    QElapsedTimer clock;
    clock.start();
    QImage last = m_session->screenshot();
    while (clock.elapsed() < 10000) {
        QThread::msleep(1200);
        const QImage now = m_session->screenshot();
        if (!now.isNull() && now == last)
            return true;
        last = now;
    }
    return false;
}

bool TestKeyguardWayland::startToy()
{
    m_toy = m_session->startPlimzy();
    if (!m_toy || !m_session->waitForFocus(ToyApp)) {
        qWarning(
            "the toy did not take the focus: %s", m_toy ? m_toy->readAllStandardError().constData() : "");
        return false;
    }
    return screenChangesOn([this] { return m_session->wtype({ QStringLiteral("x") }); });
}

// Without the toy the same keys reach sway's bindings, so the test below can fail.
void TestKeyguardWayland::bindingsActWithoutTheToy()
{
    for (const SwayBinding &binding : systemKeyBindings())
        QVERIFY(m_session->key(QLatin1String(binding.combo)));
    QStringList expected;
    for (const SwayBinding &binding : systemKeyBindings())
        expected << QLatin1String(binding.marker);
    expected.sort();
    QTRY_COMPARE_WITH_TIMEOUT(markers(), expected, 5000);
}

void TestKeyguardWayland::toyHoldsTheSystemKeys()
{
    QVERIFY(startToy());
    // Typed keys paint letters: startToy() waited for one.
    for (const SwayBinding &binding : systemKeyBindings())
        QVERIFY(m_session->key(QLatin1String(binding.combo)));
    QThread::msleep(500); // time for sway to run a binding, had it seen one
    QCOMPARE(markers(), QStringList());
    QCOMPARE(m_session->focusedApp(), ToyApp);
    QCOMPARE(m_toy->state(), QProcess::Running);
    // The copy the session runs still knows its name: the version block travels inside it.
    QCOMPARE(m_session->focusedTitle(), playWindowTitle());

    // The swallowed keys make no letter (Ctrl+Esc and Alt+Esc would make one of Escape), a
    // key typed after them does.
    QVERIFY(waitForStillScreen());
    const QImage before = m_session->screenshot();
    for (const QString &combo : { QStringLiteral("Super_L"), QStringLiteral("alt+Tab"),
             QStringLiteral("ctrl+Escape"), QStringLiteral("alt+Escape") })
        QVERIFY(m_session->key(combo));
    QThread::msleep(500);
    QVERIFY(m_session->screenshot() == before);
    QVERIFY(screenChangesOn([this] { return m_session->key(QStringLiteral("a")); }));

    // sway offers the protocol, so the toy has nothing to say about it.
    QVERIFY(!m_toy->readAllStandardError().contains("not locked"));
}

void TestKeyguardWayland::toyEndsOnAltF4()
{
    QVERIFY(startToy());
    QVERIFY(m_session->key(QStringLiteral("alt+F4")));
    QVERIFY(m_toy->waitForFinished(5000));
    QCOMPARE(m_toy->exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_toy->exitCode() == 0, m_toy->readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(TestKeyguardWayland)
#include "tst_keyguard_wayland.moc"

// sway taking the play window out of full screen (as GNOME's edge drag does): the toy asks
// for it again at once, and sway gives it.
void TestKeyguardWayland::fullScreenTakenAwayIsAskedForAgain()
{
    QVERIFY(startToy());
    QVERIFY(m_session->focusedIsFullScreen());
    for (int time = 1; time <= 2; ++time) {
        QVERIFY(m_session->sway(QStringLiteral("[app_id=\"%1\"] fullscreen disable").arg(ToyApp)));
        QTRY_VERIFY_WITH_TIMEOUT(m_session->focusedIsFullScreen(), 3000);
    }
    QCOMPARE(m_session->focusedApp(), ToyApp);
}
