// The system-key guard on the desktops parents run: GNOME (gnome-shell, and bare mutter)
// and KDE (kwin), each headless as an unprivileged user, another program's window open
// beside the toy and keys sent through the compositor's own virtual keyboard. The evidence
// is the toy's own Wayland protocol log: whether the compositor made its shortcuts
// inhibitor active, and whether the keyboard ever left the toy's window. The other window
// says when it gets the keyboard.
#include "waylandsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <memory>

using Compositor = WaylandSession::Compositor;
Q_DECLARE_METATYPE(WaylandSession::Compositor)

namespace {

const QRegularExpression Asked(
    QStringLiteral(R"(-> zwp_keyboard_shortcuts_inhibit_manager_v1@\d+\.inhibit_shortcuts)"));
const QRegularExpression Active(QStringLiteral(R"(zwp_keyboard_shortcuts_inhibitor_v1@\d+\.active\(\))"));
const QRegularExpression Inactive(QStringLiteral(R"(zwp_keyboard_shortcuts_inhibitor_v1@\d+\.inactive\(\))"));
const QRegularExpression KeyboardEntered(QStringLiteral(R"(wl_keyboard@\d+\.enter\()"));
const QRegularExpression KeyboardLeft(QStringLiteral(R"(wl_keyboard@\d+\.leave\()"));

// The combinations a desktop uses to take the keyboard elsewhere.
const char *const Escapes[] = { "alt+Tab", "Super_L", "alt+Escape", "ctrl+Escape", "logo+h", "logo+d" };

} // namespace

class TestKeyguardDesktops : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void switchingWorksWithoutTheToy_data() { compositors(); }
    void switchingWorksWithoutTheToy();
    void systemKeysStayWithTheToy_data() { compositors(); }
    void systemKeysStayWithTheToy();
    void altF4EndsTheToy_data() { compositors(); }
    void altF4EndsTheToy();
    void liftedLockIsAskedForAgain();
    void refusedLockIsNotHeld();

private:
    void compositors();
    bool startSession(Compositor compositor);
    bool startBystander();
    // Starts the toy with its protocol log and waits until it has asked for the inhibitor; `answer`: the key
    // for GNOME's question ("Return" allows).
    bool startToy(const char *answer = "Return");
    // The toy's protocol log so far.
    QString toyLog();
    int countInLog(const QRegularExpression &pattern) { return int(toyLog().count(pattern)); }
    bool waitForLog(const QRegularExpression &pattern, int atLeast, int timeoutMs = 10000);
    bool bystanderHadTheKeyboardSince(int mark);

    std::unique_ptr<WaylandSession> m_session;
    QProcess *m_toy = nullptr;
    QProcess *m_bystander = nullptr;
    QString m_log;
    QString m_bystanderOut;
};

void TestKeyguardDesktops::compositors()
{
    QTest::addColumn<Compositor>("compositor");
    QTest::newRow("mutter") << Compositor::Mutter;
    QTest::newRow("gnome-shell") << Compositor::GnomeShell;
    QTest::newRow("kwin") << Compositor::KWin;
}

void TestKeyguardDesktops::cleanup()
{
    m_toy = nullptr;
    m_bystander = nullptr;
    m_log.clear();
    m_bystanderOut.clear();
    m_session.reset();
}

// The desktop's own start is not what is tested, and on a loaded machine it has once gone
// quiet for good (gnome-shell answering no D-Bus call for a minute); a desktop that does not
// come up gets one fresh start, its failure kept in the log.
bool TestKeyguardDesktops::startSession(Compositor compositor)
{
    for (int attempt = 1; attempt <= 2; ++attempt) {
        m_session.reset(); // the quiet one goes before the next starts
        m_session = std::make_unique<WaylandSession>(compositor);
        if (m_session->isReady())
            return true;
        qWarning("start %d: %s", attempt, qPrintable(m_session->errorString()));
    }
    return false;
}

bool TestKeyguardDesktops::startBystander()
{
    m_bystander = m_session->startBystander();
    if (!m_bystander)
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!m_bystanderOut.contains(QLatin1String("active")) && clock.elapsed() < 10000) {
        m_bystander->waitForReadyRead(200);
        m_bystanderOut += QString::fromLocal8Bit(m_bystander->readAllStandardOutput());
    }
    return m_bystanderOut.contains(QLatin1String("active"));
}

bool TestKeyguardDesktops::bystanderHadTheKeyboardSince(int mark)
{
    m_bystander->waitForReadyRead(100);
    m_bystanderOut += QString::fromLocal8Bit(m_bystander->readAllStandardOutput());
    return m_bystanderOut.mid(mark).split(QLatin1Char('\n')).contains(QStringLiteral("active"));
}

QString TestKeyguardDesktops::toyLog()
{
    if (m_toy)
        m_log += QString::fromLocal8Bit(m_toy->readAllStandardError());
    return m_log;
}

bool TestKeyguardDesktops::waitForLog(const QRegularExpression &pattern, int atLeast, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (countInLog(pattern) >= atLeast)
            return true;
        if (m_toy)
            m_toy->waitForReadyRead(200);
    } while (clock.elapsed() < timeoutMs);
    return countInLog(pattern) >= atLeast;
}

bool TestKeyguardDesktops::startToy(const char *answer)
{
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    m_toy = m_session->startPlimzy(debug);
    if (!m_toy || !waitForLog(Asked, 1)) {
        qWarning("the toy did not get the keyboard or did not ask: %s",
            qPrintable(toyLog().right(3000).replace(QLatin1Char('\n'), QLatin1String(" | "))));
        return false;
    }
    if (m_session->compositorName() == QLatin1String("gnome-shell")) {
        // GNOME asks the user first; its dialog takes the keyboard while it is up.
        QThread::msleep(1500);
        m_session->key(QLatin1String(answer));
    }
    // Keys are the toy's once the keyboard has entered its window.
    if (!waitForLog(KeyboardEntered, 1)) {
        QStringList lines;
        for (const QString &line : toyLog().split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("seat")) || line.contains(QLatin1String("keyboard")))
                lines << line;
        qWarning(
            "the keyboard never entered the toy's window: %s", qPrintable(lines.join(QLatin1String(" | "))));
        return false;
    }
    return true;
}

// Without the toy the same keys take the keyboard from one window to another, so the test
// below can fail.
void TestKeyguardDesktops::switchingWorksWithoutTheToy()
{
    QFETCH(Compositor, compositor);
    QVERIFY(startSession(compositor));
    QVERIFY(startBystander());
    QProcess *second = m_session->startBystander();
    QVERIFY(second);
    QString secondOut;
    QTRY_VERIFY_WITH_TIMEOUT((secondOut += QString::fromLocal8Bit(second->readAllStandardOutput()))
                                 .contains(QLatin1String("active")),
        10000);
    const int mark = int(m_bystanderOut.size());
    QVERIFY(m_session->key(QStringLiteral("alt+Tab")));
    QTRY_VERIFY_WITH_TIMEOUT(bystanderHadTheKeyboardSince(mark), 5000);
}

void TestKeyguardDesktops::systemKeysStayWithTheToy()
{
    QFETCH(Compositor, compositor);
    QVERIFY(startSession(compositor));
    QVERIFY(startBystander());
    QVERIFY(startToy());
    QVERIFY2(waitForLog(Active, 1), qPrintable(toyLog().right(2000)));
    QThread::msleep(300);
    const int left = countInLog(KeyboardLeft);
    const int mark = int(m_bystanderOut.size());
    for (const char *combination : Escapes)
        QVERIFY(m_session->key(QLatin1String(combination)));
    QThread::msleep(1000); // time for the compositor to act, had it seen one
    QCOMPARE(countInLog(KeyboardLeft), left);
    QVERIFY(!bystanderHadTheKeyboardSince(mark));
    QCOMPARE(countInLog(Inactive), 0);
    QCOMPARE(m_toy->state(), QProcess::Running);
    // The compositor offers the protocol, so the toy has nothing to say about the keys (on
    // GNOME it does say its touch lock is off: the extension is not in this session).
    QVERIFY(!toyLog().contains(QLatin1String("system keys are not locked")));
    // kwin here has no touchpad or touch screen (its virtual back end has no devices at all),
    // so neither it nor mutter without the shell gives the toy anything to say about touch.
    if (compositor != Compositor::GnomeShell)
        QVERIFY2(!toyLog().contains(QLatin1String("touch gestures are not locked")), qPrintable(toyLog()));
}

void TestKeyguardDesktops::altF4EndsTheToy()
{
    QFETCH(Compositor, compositor);
    QVERIFY(startSession(compositor));
    QVERIFY(startToy());
    QVERIFY2(waitForLog(Active, 1), qPrintable(toyLog().right(2000)));
    QVERIFY(m_session->key(QStringLiteral("alt+F4")));
    QVERIFY2(m_toy->waitForFinished(5000), qPrintable(toyLog().right(3000)));
    QCOMPARE(m_toy->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_toy->exitCode(), 0);
}

// GNOME lets the user lift the lock with Super+Escape; the toy asks again, and once allowed
// again the lock holds.
void TestKeyguardDesktops::liftedLockIsAskedForAgain()
{
    QVERIFY(startSession(Compositor::GnomeShell));
    QVERIFY(startBystander());
    QVERIFY(startToy());
    QVERIFY2(waitForLog(Active, 1), qPrintable(toyLog().right(2000)));
    QVERIFY(m_session->key(QStringLiteral("logo+Escape")));
    QVERIFY2(waitForLog(Inactive, 1, 5000), qPrintable(toyLog().right(2000)));
    // A fresh request, one only, a few seconds later.
    QVERIFY(waitForLog(Asked, 2, 10000));
    QThread::msleep(1500);
    QCOMPARE(countInLog(Asked), 2);
    QVERIFY(m_session->key(QStringLiteral("Return")));
    QVERIFY2(waitForLog(Active, 2), qPrintable(toyLog().right(2000)));
    const int mark = int(m_bystanderOut.size());
    const int left = countInLog(KeyboardLeft);
    QVERIFY(m_session->key(QStringLiteral("alt+Tab")));
    QThread::msleep(1000);
    QCOMPARE(countInLog(KeyboardLeft), left);
    QVERIFY(!bystanderHadTheKeyboardSince(mark));
}

// Refused on GNOME's dialog: the lock is not held and the toy does not pester the parent
// with the question while it keeps the keyboard.
void TestKeyguardDesktops::refusedLockIsNotHeld()
{
    QVERIFY(startSession(Compositor::GnomeShell));
    QVERIFY(startToy("Escape"));
    QThread::msleep(5000);
    QCOMPARE(countInLog(Active), 0);
    QCOMPARE(countInLog(Asked), 1);
    QCOMPARE(m_toy->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestKeyguardDesktops)
#include "tst_keyguard_desktops.moc"
