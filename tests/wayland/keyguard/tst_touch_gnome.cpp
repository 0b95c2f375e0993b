// GNOME's finger gestures against the toy: headless gnome-shell as an unprivileged user, the
// toy's GNOME Shell extension known and turned on as after a parent did, and fingers put on
// the screen through mutter's remote-desktop session linked to a screen cast. The evidence is
// what the shell does (its overview, the keyboard leaving a window, a window taken out of
// full screen) and the toy's own Wayland protocol log.
//
// With PLIMZY_TOUCH_WITHOUT_EXTENSION=1 the extension is left out: every toy row must then
// fail, which shows the rows can fail.
#include "waylandsession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

enum class Over { Toy, OtherWindow, OverTheToy, AfterTheToy, AfterTheToyCrashed };
enum class Gesture { ThreeUp, ThreeSideways, EdgeDrag };

const QRegularExpression Asked(
    QStringLiteral(R"(-> zwp_keyboard_shortcuts_inhibit_manager_v1@\d+\.inhibit_shortcuts)"));
const QRegularExpression Active(QStringLiteral(R"(zwp_keyboard_shortcuts_inhibitor_v1@\d+\.active\(\))"));
const QRegularExpression KeyboardEntered(QStringLiteral(R"(wl_keyboard@\d+\.enter\()"));
const QRegularExpression KeyboardLeft(QStringLiteral(R"(wl_keyboard@\d+\.leave\()"));
const QRegularExpression KeyPressed(QStringLiteral(R"(wl_keyboard@\d+\.key\(\d+, \d+, \d+, 1\))"));
const QRegularExpression AskedFullScreen(QStringLiteral(R"(-> xdg_toplevel@\d+\.set_fullscreen)"));
const QString TouchNotLocked = QStringLiteral("touch gestures are not locked on this desktop");

} // namespace

Q_DECLARE_METATYPE(Over)
Q_DECLARE_METATYPE(Gesture)

class TestTouchGnome : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void gestures_data();
    void gestures();
    void touchNotLockedWhileTheExtensionIsOff();

private:
    bool startSession(bool extensionOn);
    bool startBystander();
    bool startToy();
    QString toyLog();
    int countInLog(const QRegularExpression &pattern) { return int(toyLog().count(pattern)); }
    bool waitForLog(const QRegularExpression &pattern, int atLeast, int timeoutMs = 10000);
    bool bystanderSaid(const QString &word, int since, int timeoutMs);
    bool swipe(Gesture gesture);

    std::unique_ptr<WaylandSession> m_session;
    QProcess *m_toy = nullptr;
    QProcess *m_bystander = nullptr;
    QString m_log;
    QString m_bystanderOut;
};

void TestTouchGnome::cleanup()
{
    m_toy = nullptr;
    m_bystander = nullptr;
    m_log.clear();
    m_bystanderOut.clear();
    m_session.reset();
}

// A desktop that does not come up gets one fresh start (see tst_keyguard_desktops).
bool TestTouchGnome::startSession(bool extensionOn)
{
    WaylandSession::GnomeTouch touch;
    if (!qEnvironmentVariableIsSet("PLIMZY_TOUCH_WITHOUT_EXTENSION"))
        touch.extension = QStringLiteral(PLIMZY_GNOME_EXTENSION);
    touch.enabled = extensionOn;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        m_session.reset();
        m_session = std::make_unique<WaylandSession>(touch);
        if (m_session->isReady())
            return true;
        qWarning("start %d: %s", attempt, qPrintable(m_session->errorString()));
    }
    return false;
}

// Another program's window over the whole screen.
bool TestTouchGnome::startBystander()
{
    m_bystander = m_session->start(QStringLiteral(PLIMZY_BYSTANDER), { QStringLiteral("--full-screen") });
    return m_bystander && bystanderSaid(QStringLiteral("active"), 0, 10000);
}

bool TestTouchGnome::bystanderSaid(const QString &word, int since, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        m_bystander->waitForReadyRead(100);
        m_bystanderOut += QString::fromLocal8Bit(m_bystander->readAllStandardOutput());
        if (m_bystanderOut.mid(since).split(QLatin1Char('\n')).contains(word))
            return true;
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QString TestTouchGnome::toyLog()
{
    if (m_toy)
        m_log += QString::fromLocal8Bit(m_toy->readAllStandardError());
    return m_log;
}

bool TestTouchGnome::waitForLog(const QRegularExpression &pattern, int atLeast, int timeoutMs)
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

// The toy with its protocol log, the keys' lock allowed on GNOME's question, the keyboard in
// its window.
bool TestTouchGnome::startToy()
{
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    m_toy = m_session->startPlimzy(debug);
    if (!m_toy || !waitForLog(Asked, 1))
        return false;
    QThread::msleep(1500);
    m_session->key(QStringLiteral("Return"));
    return waitForLog(KeyboardEntered, 1) && waitForLog(Active, 1);
}

bool TestTouchGnome::swipe(Gesture gesture)
{
    switch (gesture) {
    case Gesture::ThreeUp:
        return m_session->swipe(3, QPoint(500, 600), QPoint(0, -400));
    case Gesture::ThreeSideways:
        // Fingers to the left: the next workspace (GNOME keeps an empty one after the last).
        return m_session->swipe(3, QPoint(700, 400), QPoint(-500, 0));
    case Gesture::EdgeDrag:
        return m_session->swipe(1, QPoint(640, 0), QPoint(0, 300));
    }
    return false;
}

void TestTouchGnome::gestures_data()
{
    QTest::addColumn<Over>("over");
    QTest::addColumn<Gesture>("gesture");
    const std::pair<const char *, Over> places[] = { { "toy", Over::Toy },
        { "other window", Over::OtherWindow }, { "other window over the toy", Over::OverTheToy },
        { "after the toy", Over::AfterTheToy }, { "after the toy crashed", Over::AfterTheToyCrashed } };
    const std::pair<const char *, Gesture> gestures[] = { { "three fingers up", Gesture::ThreeUp },
        { "three fingers sideways", Gesture::ThreeSideways }, { "edge drag down", Gesture::EdgeDrag } };
    for (const auto &[place, over] : places)
        for (const auto &[name, gesture] : gestures)
            QTest::addRow("%s: %s", place, name) << over << gesture;
}

// Over the toy nothing escapes: no overview, the keyboard stays, the letter typed after the
// gesture reaches the toy, and the toy is never taken out of full screen (it would ask for it
// again). Over another program's window, also while the toy plays behind it, and over the
// same window once the toy has ended (by Alt+F4, or killed), every gesture still works.
void TestTouchGnome::gestures()
{
    QFETCH(Over, over);
    QFETCH(Gesture, gesture);
    QVERIFY(startSession(true));

    if (over == Over::Toy) {
        QVERIFY2(startToy(), qPrintable(toyLog().right(2000)));
        QThread::msleep(500);
        const int left = countInLog(KeyboardLeft);
        const int fullScreen = countInLog(AskedFullScreen);
        QVERIFY(swipe(gesture));
        QThread::msleep(1500); // time for the shell to act, had it taken the gesture
        QVERIFY(!m_session->overviewActive());
        QCOMPARE(countInLog(KeyboardLeft), left);
        QCOMPARE(countInLog(AskedFullScreen), fullScreen);
        const int keys = countInLog(KeyPressed);
        QVERIFY(m_session->key(QStringLiteral("a")));
        QVERIFY2(waitForLog(KeyPressed, keys + 1, 5000),
            "the letter typed after the gesture never reached the toy");
        QCOMPARE(m_toy->state(), QProcess::Running);
        QVERIFY(!toyLog().contains(TouchNotLocked));
        return;
    }

    if (over == Over::OverTheToy)
        QVERIFY2(startToy(), qPrintable(toyLog().right(2000)));
    QVERIFY(startBystander());
    if (over == Over::AfterTheToy || over == Over::AfterTheToyCrashed) {
        QVERIFY2(startToy(), qPrintable(toyLog().right(2000)));
        const int mark = int(m_bystanderOut.size());
        // A toy that crashes never gets to say it is gone: the shell's side gives the
        // gestures back all the same.
        if (over == Over::AfterTheToy)
            QVERIFY(m_session->key(QStringLiteral("alt+F4")));
        else
            m_toy->kill();
        QVERIFY(m_toy->waitForFinished(5000));
        QVERIFY(bystanderSaid(QStringLiteral("active"), mark, 10000));
    }
    QThread::msleep(500);
    const int mark = int(m_bystanderOut.size());
    QVERIFY(swipe(gesture));
    switch (gesture) {
    case Gesture::ThreeUp:
        QTRY_VERIFY_WITH_TIMEOUT(m_session->overviewActive(), 5000);
        break;
    case Gesture::ThreeSideways:
        QVERIFY2(bystanderSaid(QStringLiteral("inactive"), mark, 5000), qPrintable(m_bystanderOut));
        break;
    case Gesture::EdgeDrag:
        QVERIFY2(bystanderSaid(QStringLiteral("windowed"), mark, 5000), qPrintable(m_bystanderOut));
        break;
    }
}

// Known to GNOME but not turned on: the toy says the touch screen is not locked, and the
// gestures still work over it.
void TestTouchGnome::touchNotLockedWhileTheExtensionIsOff()
{
    QVERIFY(startSession(false));
    QVERIFY2(startToy(), qPrintable(toyLog().right(2000)));
    QVERIFY2(waitForLog(QRegularExpression(QRegularExpression::escape(TouchNotLocked)), 1, 10000),
        qPrintable(toyLog().right(2000)));
    QVERIFY(swipe(Gesture::ThreeUp));
    QTRY_VERIFY_WITH_TIMEOUT(m_session->overviewActive(), 5000);
}

QTEST_GUILESS_MAIN(TestTouchGnome)
#include "tst_touch_gnome.moc"
