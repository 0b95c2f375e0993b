// The system-key guard against a real X server and window manager: Xvfb, openbox and an
// xterm as the other client the focus could go to. Keys come from xdotool through XTEST,
// as from a keyboard.
#include "playpixels.h"
#include "processgroups.h"
#include "x11session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <memory>

namespace {

const QString ProbeTitle = QStringLiteral("Keyguard Probe");
const QString DialogTitle = QStringLiteral("Keyguard Dialog");
const QString ToyTitle = QStringLiteral("BRISKEL - Plimzy");
const QString OtherTitle = QStringLiteral("other");
const QString PageTitle = QStringLiteral("Page");

// Where the toy's menu bar has its Help menu, for a pointer: the bar's third title.
const QPoint HelpMenu(96, 8);

// Openbox's stock bindings already act on Alt+Tab and Alt+Esc. A desktop opens its start
// menu on the Windows keys and Ctrl+Esc; here they move the focus, so a test sees them act.
const QString ExtraKeybinds = QStringLiteral(R"(
<keybind key="Super_L"><action name="Unfocus"/></keybind>
<keybind key="Super_R"><action name="NextWindow"><dialog>none</dialog></action></keybind>
<keybind key="C-Escape"><action name="NextWindow"><dialog>none</dialog></action></keybind>
)");

// One key the probe reported: Qt key code and modifiers.
struct SeenKey
{
    int key;
    int modifiers;
};

// A program on the session whose standard output is read line by line.
class Reader
{
public:
    explicit Reader(QProcess *process = nullptr)
        : m_process(process)
    {
    }
    QProcess *process() const { return m_process; }
    const QStringList &lines()
    {
        pull();
        return m_lines;
    }
    // Waits until a line equal to `line` has come after line number `from`.
    bool waitForLine(const QString &line, int from = 0, int timeoutMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            pull();
            for (int i = from; i < m_lines.size(); ++i)
                if (m_lines.at(i) == line)
                    return true;
            if (clock.elapsed() > timeoutMs || !m_process || m_process->state() != QProcess::Running)
                return false;
            m_process->waitForReadyRead(50);
        }
    }
    QList<SeenKey> keysSince(int from)
    {
        pull();
        QList<SeenKey> keys;
        for (int i = from; i < m_lines.size(); ++i) {
            const QStringList parts = m_lines.at(i).split(QLatin1Char(' '));
            if (parts.size() == 3 && parts.at(0) == QLatin1String("key"))
                keys.append({ parts.at(1).toInt(), parts.at(2).toInt() });
        }
        return keys;
    }

private:
    void pull()
    {
        if (!m_process)
            return;
        m_buffer += m_process->readAllStandardOutput();
        qsizetype end;
        while ((end = m_buffer.indexOf('\n')) >= 0) {
            m_lines.append(QString::fromUtf8(m_buffer.left(end)));
            m_buffer.remove(0, end + 1);
        }
    }

    QProcess *m_process;
    QByteArray m_buffer;
    QStringList m_lines;
};

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool containsKey(const QList<SeenKey> &keys, int key)
{
    return std::any_of(keys.begin(), keys.end(), [key](const SeenKey &seen) { return seen.key == key; });
}

QString describe(const QList<SeenKey> &keys)
{
    QStringList parts;
    for (const SeenKey &seen : keys)
        parts << QStringLiteral("0x%1/0x%2").arg(seen.key, 0, 16).arg(seen.modifiers, 0, 16);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestKeyguardX11 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void swallowedCombosKeepFocus_data();
    void swallowedCombosKeepFocus();
    void combosMoveFocusWithoutGuard_data();
    void combosMoveFocusWithoutGuard();
    void plainKeysReachWindow_data();
    void plainKeysReachWindow();
    void dialogGetsTyping();
    void grabComesBackAfterPopupMenu();
    void grabComesBackAfterAnotherProgramsLongGrab();
    void randomCombosKeepFocus();
    void toyKeepsFocus_data();
    void toyKeepsFocus();
    void toyTakesEscapeAndEndsOnAltF4();
    void randomCombosKeepToyFocus();
    void pageOpenedByTheToyGetsItsTyping();
    void altF4ClosesOurWindowsUnderTheGrab_data();
    void altF4ClosesOurWindowsUnderTheGrab();

private:
    // Starts the toy and waits until it has the focus and holds the keyboard.
    bool startToy(const QProcessEnvironment &extraEnvironment = {});
    // Picks an item of the toy's Help menu with the pointer and the arrow keys: 1 is
    // "Online Help", 2 "Send Feedback...", 3 "About...".
    bool pickHelpItem(int downs);
    bool waitUntilGrabbed(bool grabbed, int timeoutMs = 5000);
    // Whether the screen changes within a moment after the combination: the toy shows a
    // letter for a second for every character it gets.
    bool screenChangesOn(const QString &combo);
    // Waits until the letters of earlier keys are gone from the play window.
    bool waitForNoLetters();
    void addCombos(bool onlyBoundByWindowManager);
    // Starts the probe window, gives it the focus and, with the guard, waits for the grab.
    bool startProbe(const QStringList &arguments);
    // Sends F12 behind everything sent before and waits until the probe has it: every
    // earlier key has then been dealt with.
    bool settle(int timeoutMs = 5000);
    QStringList randomCombos(int count, quint32 seed) const;
    // The seed of the random combos: PLIMZY_KEYGUARD_SEED when set, otherwise fallback.
    static quint32 seedOr(quint32 fallback);
    // A fresh session with openbox as it comes, the way its users have it, and an xterm to
    // take the focus.
    bool startStockSession();
    // How many of the combos let the focus leave `title`; puts the focus back each time.
    int countFocusLosses(
        const QStringList &combos, const QString &title, quint64 window, QStringList *culprits);

    std::unique_ptr<X11Session> m_x;
    // Set by a test that let the window manager act on keys (switch desktops, show the
    // desktop): the next test gets a fresh session.
    bool m_sessionSpent = false;
    // The program under test, the probe or the toy, and its window.
    Reader m_program;
    quint64 m_window = 0;
};

void TestKeyguardX11::init()
{
    if (m_x)
        return;
    m_sessionSpent = false;
    X11Session::Options options;
    options.openboxKeybinds = ExtraKeybinds;
    m_x = std::make_unique<X11Session>(options);
    QVERIFY2(m_x->isReady(), qPrintable(m_x->errorString()));
    QVERIFY(m_x->startXterm(OtherTitle));
    QVERIFY(m_x->waitForWindow(OtherTitle));
}

void TestKeyguardX11::cleanup()
{
    if (m_x && m_program.process())
        m_x->stop(m_program.process());
    m_program = Reader();
    m_window = 0;
    if (m_sessionSpent || QTest::currentTestFailed())
        m_x.reset();
}

void TestKeyguardX11::cleanupTestCase()
{
    m_x.reset();
}

bool TestKeyguardX11::startProbe(const QStringList &arguments)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/keyguard_probe");
    m_program = Reader(m_x->start(program, arguments));
    if (!m_program.process())
        return false;
    m_window = m_x->waitForWindow(ProbeTitle);
    if (!m_window || !m_x->activate(m_window))
        return false;
    if (arguments.contains(QStringLiteral("--guard")) && !m_program.waitForLine(QStringLiteral("grab 1")))
        return false;
    return settle();
}

bool TestKeyguardX11::settle(int timeoutMs)
{
    const int from = m_program.lines().size();
    if (!m_x->key(QStringLiteral("F12")))
        return false;
    return m_program.waitForLine(QStringLiteral("key %1 0").arg(int(Qt::Key_F12)), from, timeoutMs);
}

void TestKeyguardX11::addCombos(bool onlyBoundByWindowManager)
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("swallowedKey");

    struct Row
    {
        const char *combo;
        int key;
        bool bound; // openbox acts on it here
    };
    const Row rows[] = {
        { "alt+Tab", Qt::Key_Tab, true },
        { "Super_L", Qt::Key_Super_L, true },
        { "Super_R", Qt::Key_Super_R, true },
        { "ctrl+Escape", Qt::Key_Escape, true },
        { "alt+Escape", Qt::Key_Escape, true },
        { "alt+shift+Tab", Qt::Key_Backtab, true },
        { "ctrl+alt+Tab", Qt::Key_Tab, false },
        { "super+d", Qt::Key_Super_L, true },
        { "super+F2", Qt::Key_Super_L, true },
        { "ctrl+shift+Escape", Qt::Key_Escape, false },
        { "ctrl+alt+Escape", Qt::Key_Escape, false },
        { "shift+Super_R", Qt::Key_Super_R, false },
    };
    for (const Row &row : rows)
        if (row.bound || !onlyBoundByWindowManager)
            QTest::newRow(row.combo) << QString::fromLatin1(row.combo) << row.key;
}

void TestKeyguardX11::swallowedCombosKeepFocus_data()
{
    addCombos(false);
}

void TestKeyguardX11::swallowedCombosKeepFocus()
{
    QFETCH(QString, combo);
    QFETCH(int, swallowedKey);
    QVERIFY(startProbe({ QStringLiteral("--guard") }));
    const int from = m_program.lines().size();

    QVERIFY(m_x->key(combo));
    QVERIFY(settle());
    QThread::msleep(100); // time for the window manager, had it seen anything

    QCOMPARE(m_x->focusedWindowName(), ProbeTitle);
    const QList<SeenKey> keys = m_program.keysSince(from);
    QVERIFY2(!containsKey(keys, swallowedKey), qPrintable(describe(keys)));
}

void TestKeyguardX11::combosMoveFocusWithoutGuard_data()
{
    addCombos(true);
}

// The same keys with no guard running: the window manager acts and the focus goes, so the
// test above would see a guard that lets them through.
void TestKeyguardX11::combosMoveFocusWithoutGuard()
{
    QFETCH(QString, combo);
    m_sessionSpent = true;
    QVERIFY(startProbe({}));

    // Now and then openbox misses a binding sent right after a window took the focus and the
    // keys go to the window instead (about one time in thirty here); a second try shows the
    // binding all the same.
    bool moved = false;
    for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
        QVERIFY(m_x->key(combo));
        QElapsedTimer clock;
        clock.start();
        while (!(moved = m_x->focusedWindowName() != ProbeTitle) && clock.elapsed() < 1000)
            QThread::msleep(20);
    }
    QVERIFY(moved);
}

void TestKeyguardX11::plainKeysReachWindow_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Escape") << "Escape" << int(Qt::Key_Escape) << 0;
    QTest::newRow("Tab") << "Tab" << int(Qt::Key_Tab) << 0;
    QTest::newRow("ctrl+Tab") << "ctrl+Tab" << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::newRow("shift+Tab") << "shift+Tab" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("alt+F4") << "alt+F4" << int(Qt::Key_F4) << int(Qt::AltModifier);
    QTest::newRow("a") << "a" << int(Qt::Key_A) << 0;
    QTest::newRow("alt+a") << "alt+a" << int(Qt::Key_A) << int(Qt::AltModifier);
}

void TestKeyguardX11::plainKeysReachWindow()
{
    QFETCH(QString, combo);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(startProbe({ QStringLiteral("--guard") }));
    const int from = m_program.lines().size();

    QVERIFY(m_x->key(combo));
    QVERIFY(settle());

    const QList<SeenKey> keys = m_program.keysSince(from);
    const bool arrived = std::any_of(keys.begin(), keys.end(),
        [&](const SeenKey &seen) { return seen.key == key && seen.modifiers == modifiers; });
    QVERIFY2(arrived, qPrintable(describe(keys)));
    QCOMPARE(m_x->focusedWindowName(), ProbeTitle);
}

// A dialog of the guarded program gets its typing, and the guard covers it too.
void TestKeyguardX11::dialogGetsTyping()
{
    QVERIFY(startProbe({ QStringLiteral("--guard"), QStringLiteral("--windows") }));
    const int from = m_program.lines().size();
    QVERIFY(m_x->key(QStringLiteral("F2")));
    QVERIFY(m_program.waitForLine(QStringLiteral("dialog shown"), from));
    QVERIFY(m_x->waitForFocus(DialogTitle));

    QVERIFY(m_x->type(QStringLiteral("hello")));
    QVERIFY(m_program.waitForLine(QStringLiteral("text hello"), from));

    QVERIFY(m_x->key(QStringLiteral("alt+Tab")));
    QVERIFY(m_x->key(QStringLiteral("ctrl+Escape")));
    QThread::msleep(200);
    QCOMPARE(m_x->focusedWindowName(), DialogTitle);

    QVERIFY(m_x->type(QStringLiteral("!")));
    QVERIFY(m_program.waitForLine(QStringLiteral("text hello!"), from));
}

// Our own popup menu takes the keyboard grab over and, when it closes, ends it; the guard
// must take it back or the window manager would get Alt+Tab again.
void TestKeyguardX11::grabComesBackAfterPopupMenu()
{
    QVERIFY(startProbe({ QStringLiteral("--guard"), QStringLiteral("--windows") }));
    const int from = m_program.lines().size();
    QVERIFY(m_x->key(QStringLiteral("F3")));
    QVERIFY(m_program.waitForLine(QStringLiteral("menu shown"), from));
    QVERIFY(m_x->key(QStringLiteral("Escape")));
    QVERIFY(m_program.waitForLine(QStringLiteral("menu closed"), from));
    QVERIFY(settle());

    QVERIFY(m_x->key(QStringLiteral("alt+Tab")));
    QVERIFY(settle());
    QThread::msleep(100);
    QCOMPARE(m_x->focusedWindowName(), ProbeTitle);
}

// Another program holds the keyboard for longer than the guard's first quick tries last (a
// screenshot tool, another program's menu) while the toy's window is the active one, and lets
// it go without the toy being told: its grab was on the toy's own window, so no focus event
// marks its end. The guard keeps trying, at a lower rate, and has the keyboard again soon.
void TestKeyguardX11::grabComesBackAfterAnotherProgramsLongGrab()
{
    QVERIFY(startProbe({ QStringLiteral("--guard") }));
    // The guard lets the keyboard go while another program's window is active...
    int from = m_program.lines().size();
    QVERIFY(m_x->activate(m_x->waitForWindow(OtherTitle)));
    QVERIFY(m_program.waitForLine(QStringLiteral("grab 0"), from));
    // ...that program takes it, and the probe's window is made active again under its grab.
    Reader grabber(m_x->start(QCoreApplication::applicationDirPath() + QStringLiteral("/keyboard_grabber"),
        { QString::number(m_window) }));
    QVERIFY(grabber.process());
    QVERIFY(grabber.waitForLine(QStringLiteral("grabbed")));
    from = m_program.lines().size();
    QVERIFY(m_x->activate(m_window));
    QThread::msleep(7000); // past the quick tries
    QVERIFY(!m_program.lines().mid(from).contains(QStringLiteral("grab 1")));
    grabber.process()->write("release\n");
    QVERIFY(grabber.process()->waitForFinished(5000));
    QCOMPARE(grabber.process()->exitCode(), 0);
    QVERIFY(m_program.waitForLine(QStringLiteral("grab 1"), from, 3000));
    QVERIFY(settle());
    QVERIFY(m_x->key(QStringLiteral("alt+Tab")));
    QVERIFY(settle());
    QThread::msleep(100);
    QCOMPARE(m_x->focusedWindowName(), ProbeTitle);
}

QStringList TestKeyguardX11::randomCombos(int count, quint32 seed) const
{
    static const QStringList modifiers { QStringLiteral("alt"), QStringLiteral("ctrl"),
        QStringLiteral("super"), QStringLiteral("shift") };
    QStringList keys { QStringLiteral("Tab"), QStringLiteral("Escape"), QStringLiteral("space"),
        QStringLiteral("Return"), QStringLiteral("BackSpace"), QStringLiteral("Delete"),
        QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Up"), QStringLiteral("Down"),
        QStringLiteral("Home"), QStringLiteral("End"), QStringLiteral("Prior"), QStringLiteral("Next"),
        QStringLiteral("Print"), QStringLiteral("Menu"), QStringLiteral("Super_L"), QStringLiteral("Super_R"),
        QStringLiteral("Alt_L"), QStringLiteral("Control_R") };
    for (char c = 'a'; c <= 'z'; ++c)
        keys << QString(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        keys << QString(QLatin1Char(c));
    for (int f = 1; f <= 12; ++f)
        keys << QStringLiteral("F%1").arg(f);

    QRandomGenerator random(seed);
    QStringList combos;
    while (combos.size() < count) {
        QStringList parts;
        for (const QString &modifier : modifiers)
            if (random.bounded(2))
                parts << modifier;
        parts << keys.at(random.bounded(int(keys.size())));
        const QString combo = parts.join(QLatin1Char('+'));
        // Alt+F4 is the way out of the toy on purpose, and F12 marks the end of a batch.
        if (combo.endsWith(QLatin1String("F12"))
            || (parts.contains(QLatin1String("alt")) && parts.last() == "F4"))
            continue;
        combos << combo;
    }
    return combos;
}

int TestKeyguardX11::countFocusLosses(
    const QStringList &combos, const QString &title, quint64 window, QStringList *culprits)
{
    int losses = 0;
    for (const QString &combo : combos) {
        m_x->key(QStringList { combo }, 4);
        QThread::msleep(25);
        if (m_x->focusedWindowName() != title) {
            QThread::msleep(100);
            ++losses;
            culprits->append(combo);
            m_x->activate(window, 3000);
        }
    }
    return losses;
}

quint32 TestKeyguardX11::seedOr(quint32 fallback)
{
    return qEnvironmentVariableIsSet("PLIMZY_KEYGUARD_SEED")
        ? quint32(qEnvironmentVariableIntValue("PLIMZY_KEYGUARD_SEED"))
        : fallback;
}

bool TestKeyguardX11::startStockSession()
{
    m_sessionSpent = true;
    m_x = std::make_unique<X11Session>();
    if (!m_x->isReady()) {
        qWarning("%s", qPrintable(m_x->errorString()));
        return false;
    }
    return m_x->startXterm(OtherTitle) && m_x->waitForWindow(OtherTitle);
}

void TestKeyguardX11::randomCombosKeepFocus()
{
    const quint32 seed = seedOr(20240601);
    const int count = 300;
    const QStringList combos = randomCombos(count, seed);
    QVERIFY(startStockSession());

    QVERIFY(startProbe({ QStringLiteral("--guard") }));
    const int from = m_program.lines().size();
    QElapsedTimer clock;
    clock.start();
    QStringList culprits;
    const int guarded = countFocusLosses(combos, ProbeTitle, m_window, &culprits);
    QVERIFY(settle());
    qInfo("guard on: %d of %d random combos (seed %u) let the focus leave the window, in %lld ms %s", guarded,
        count, seed, clock.elapsed(), qPrintable(culprits.join(QLatin1Char(' '))));
    // The keys did arrive: the guard kept the focus, not a keyboard that went nowhere.
    QVERIFY(m_program.keysSince(from).size() >= count);

    // The same combos with no guard, to show they would have done harm.
    m_x->stop(m_program.process());
    m_program = Reader();
    QVERIFY(startProbe({}));
    QStringList unguardedCulprits;
    clock.restart();
    const int unguarded = countFocusLosses(combos, ProbeTitle, m_window, &unguardedCulprits);
    qInfo("guard off: %d of %d let the focus leave, in %lld ms: %s", unguarded, count, clock.elapsed(),
        qPrintable(unguardedCulprits.join(QLatin1Char(' '))));

    QCOMPARE(guarded, 0);
    QVERIFY(unguarded > 0);
}

bool TestKeyguardX11::startToy(const QProcessEnvironment &extraEnvironment)
{
    QProcess *toy = m_x->startPlimzy({}, extraEnvironment);
    if (!toy)
        return false;
    m_program = Reader(toy);
    m_window = m_x->waitForWindow(ToyTitle);
    if (!m_window || !m_x->activate(m_window))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!m_x->keyboardGrabbed()) {
        if (clock.elapsed() > 5000)
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool TestKeyguardX11::screenChangesOn(const QString &combo)
{
    const QImage before = m_x->screenshot();
    if (before.isNull() || !m_x->key(combo))
        return false;
    // A letter shows once the toy has painted it, later on a busy machine; a key that makes
    // none is given the same while.
    QElapsedTimer clock;
    clock.start();
    do {
        const QImage after = m_x->screenshot();
        if (!after.isNull() && after != before)
            return true;
        QThread::msleep(50);
    } while (clock.elapsed() < 2000);
    return false;
}

bool TestKeyguardX11::waitForNoLetters()
{
    QElapsedTimer clock;
    clock.start();
    do {
        const QImage shot = m_x->screenshot();
        if (!shot.isNull() && letterPixels(shot, playArea(shot)) == 0)
            return true;
        QThread::msleep(50);
    } while (clock.elapsed() < 5000);
    return false;
}

void TestKeyguardX11::toyKeepsFocus_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<bool>("makesLetter");

    QTest::newRow("alt+Tab") << "alt+Tab" << false;
    QTest::newRow("Super_L") << "Super_L" << false;
    QTest::newRow("Super_R") << "Super_R" << false;
    QTest::newRow("ctrl+Escape") << "ctrl+Escape" << false;
    QTest::newRow("alt+Escape") << "alt+Escape" << false;
    QTest::newRow("alt+shift+Tab") << "alt+shift+Tab" << false;
    QTest::newRow("ctrl+shift+Escape") << "ctrl+shift+Escape" << false;
    // The Windows key goes; the letter pressed with it is the child's and shows.
    QTest::newRow("super+d") << "super+d" << true;
    QTest::newRow("super+F2") << "super+F2" << false;
}

void TestKeyguardX11::toyKeepsFocus()
{
    QFETCH(QString, combo);
    QFETCH(bool, makesLetter);
    QVERIFY(startToy());
    QVERIFY(waitForNoLetters());

    QCOMPARE(screenChangesOn(combo), makesLetter);
    QCOMPARE(m_x->focusedWindowName(), ToyTitle);
    QVERIFY(m_x->keyboardGrabbed());
}

void TestKeyguardX11::toyTakesEscapeAndEndsOnAltF4()
{
    QVERIFY(startToy());
    QVERIFY(waitForNoLetters());
    QVERIFY(screenChangesOn(QStringLiteral("Escape")));
    QCOMPARE(m_x->focusedWindowName(), ToyTitle);

    QVERIFY(m_x->key(QStringLiteral("alt+F4")));
    QVERIFY(m_program.process()->waitForFinished(5000));
    QCOMPARE(m_program.process()->exitStatus(), QProcess::NormalExit);
}

void TestKeyguardX11::randomCombosKeepToyFocus()
{
    const quint32 seed = seedOr(20240602);
    const int count = 300;
    const QStringList combos = randomCombos(count, seed);
    QVERIFY(startStockSession());
    QVERIFY(startToy());

    QElapsedTimer clock;
    clock.start();
    QStringList culprits;
    const int losses = countFocusLosses(combos, ToyTitle, m_window, &culprits);
    qInfo("toy: %d of %d random combos (seed %u) let the focus leave it, in %lld ms %s", losses, count, seed,
        clock.elapsed(), qPrintable(culprits.join(QLatin1Char(' '))));
    QCOMPARE(m_program.process()->state(), QProcess::Running);
    QCOMPARE(losses, 0);
}

bool TestKeyguardX11::waitUntilGrabbed(bool grabbed, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (m_x->keyboardGrabbed() != grabbed) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool TestKeyguardX11::pickHelpItem(int downs)
{
    if (!m_x->click(HelpMenu.x(), HelpMenu.y()) || !m_x->waitForPopup(true))
        return false;
    QStringList keys;
    for (int i = 0; i < downs; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    return m_x->key(keys, 50);
}

// The toy opens its help page in the browser (here a terminal that writes what is typed in
// it to a file). The page's window gets the keys typed in it while it is active; back on
// the toy, the system keys are swallowed again.
void TestKeyguardX11::pageOpenedByTheToyGetsItsTyping()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString typed = folder.filePath(QStringLiteral("typed"));
    const QString pidFile = folder.filePath(QStringLiteral("browser.pid"));
    const QString browser = folder.filePath(QStringLiteral("browser"));
    {
        QFile script(browser);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral(
            "#!/bin/sh\n"
            "echo $$ > '%1'\n"
            "exec xterm -T %2 -fa 'DejaVu Sans Mono' -geometry 60x8+100+300 -e sh -c \"cat > '%3'\"\n")
                         .arg(pidFile, PageTitle, typed)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    // Qt hands web addresses to the program these name when the desktop offers no opener of
    // its own; xdg-open, where installed, honours BROWSER as well.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("BROWSER"), browser);
    environment.insert(QStringLiteral("DEFAULT_BROWSER"), browser);
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("X-Generic"));
    QVERIFY(startToy(environment));

    QVERIFY(pickHelpItem(1));
    const quint64 page = m_x->waitForWindow(PageTitle);
    QVERIFY(page);
    // Started by the toy, not by us: stopped with our processes all the same.
    QTRY_VERIFY(!readFile(pidFile).trimmed().isEmpty());
    ProcessGroups::watch(readFile(pidFile).trimmed().toLongLong());
    QVERIFY(m_x->activate(page));
    QVERIFY(waitUntilGrabbed(false));

    const QImage before = m_x->screenshot();
    QVERIFY(m_x->type(QStringLiteral("hello")));
    QVERIFY(m_x->key(QStringLiteral("Return")));
    QTRY_COMPARE_WITH_TIMEOUT(readFile(typed), QByteArray("hello\n"), 5000);
    // Nothing changed outside the page's window: the toy made no letters of that typing.
    QImage after = m_x->screenshot();
    QVERIFY(!before.isNull() && !after.isNull());
    QImage beforeMasked = before;
    for (QImage *image : { &beforeMasked, &after }) {
        QPainter painter(image);
        painter.fillRect(QRect(60, 260, 620, 260), Qt::black);
    }
    QVERIFY(beforeMasked == after);
    QCOMPARE(m_x->focusedWindowName(), PageTitle);

    // Back on the toy: it holds the keyboard again and the system keys stay with it.
    QVERIFY(m_x->activate(m_window));
    QVERIFY(waitUntilGrabbed(true));
    QVERIFY(waitForNoLetters());
    for (const QString &combo : { QStringLiteral("alt+Tab"), QStringLiteral("ctrl+Escape"),
             QStringLiteral("alt+Escape"), QStringLiteral("Super_L") }) {
        QVERIFY2(!screenChangesOn(combo), qPrintable(combo));
        QCOMPARE(m_x->focusedWindowName(), ToyTitle);
    }
}

void TestKeyguardX11::altF4ClosesOurWindowsUnderTheGrab_data()
{
    QTest::addColumn<int>("downs");
    QTest::addColumn<QString>("title");
    QTest::newRow("feedback dialog") << 2 << QStringLiteral("Plimzy feedback");
    QTest::newRow("About window") << 3 << QStringLiteral("About Plimzy");
}

void TestKeyguardX11::altF4ClosesOurWindowsUnderTheGrab()
{
    QFETCH(int, downs);
    QFETCH(QString, title);
    QVERIFY(startToy());
    QVERIFY(pickHelpItem(downs));
    QVERIFY(m_x->waitForWindow(title));
    QVERIFY(m_x->waitForFocus(title));
    // The window manager cannot see the key: only the toy can close the window.
    QVERIFY(waitUntilGrabbed(true));

    QVERIFY(m_x->key(QStringLiteral("alt+F4")));
    QVERIFY(m_x->waitForFocus(ToyTitle));
    QVERIFY(!m_x->waitForWindow(title, 500));
    QCOMPARE(m_program.process()->state(), QProcess::Running);
    QVERIFY(m_x->keyboardGrabbed());
}

QTEST_GUILESS_MAIN(TestKeyguardX11)
#include "tst_keyguard_x11.moc"
