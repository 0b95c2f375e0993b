/*
 * Checks the rule by which KeyboardGuard either swallows a key event, returning a non-zero value
 * of its own, or hands it to the next function and returns that answer. RecordingNext ends the
 * chain, so a test can tell the two outcomes apart. The rule is fed events built by hand from
 * Windows virtual-key codes and, except on Windows, events that WaylandKeyboardGuard makes from
 * Qt's. Further tests cover what feeds the rule: the kind of an event and the step from keysym to
 * virtual key. One more shows that the program's window still gets its keys when no hook can be
 * installed.
 */
#include "keyboardguard.h"
#include "keyboardhook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#ifndef Q_OS_WIN
#include "waylandkeyboardguard.h"
#include "x11virtualkey.h"
#include <X11/keysym.h>
#endif

namespace {

// Stands for the rest of the hook chain: remembers what reached it and answers with a
// value of its own, so a test sees both whether and how the event was passed on.
struct RecordingNext
{
    // Non-zero like a swallowing result, so the value itself, 42, is what shows that the event was
    // passed on.
    static constexpr qintptr Answer = 42;
    int calls = 0;
    // No test uses -99 as a code, so it still standing there means that nothing arrived.
    int code = -99;
    int kind = -99;
    GuardKeyEvent event;

    KeyboardHook::Next function()
    {
        // The function holds a pointer to this object, which must stay in place until the guard
        // has returned. The tests make a new one for each event, so calls starts at 0.
        return [this](int c, int k, const GuardKeyEvent &e) -> qintptr {
            ++calls;
            code = c;
            kind = k;
            event = e;
            return Answer;
        };
    }
};

// The verdict must be the same for all four: a key swallowed on its press is swallowed on its
// release as well.
const int AllKinds[]
    = { GuardKeyEvent::KeyDown, GuardKeyEvent::KeyUp, GuardKeyEvent::SysKeyDown, GuardKeyEvent::SysKeyUp };

bool isUp(int kind)
{
    return kind == GuardKeyEvent::KeyUp || kind == GuardKeyEvent::SysKeyUp;
}

// A widget that counts the keys Qt delivers to it.
class KeyCounter : public QWidget
{
public:
    QList<int> keys;

protected:
    // Does not call QWidget's handler, so the event stays accepted. Releases are not recorded.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

} // namespace

class TestKeyboardGuard : public QObject
{
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void nonZeroCodePassesUnchanged_data();
    void nonZeroCodePassesUnchanged();
    void withoutX11NothingIsInstalled();
    void kindOfEvent_data();
    void kindOfEvent();
#ifndef Q_OS_WIN
    void virtualKeyFromKeysym_data();
    void virtualKeyFromKeysym();
    void ruleOnWaylandKeys_data();
    void ruleOnWaylandKeys();
#endif
};

// The rule these rows spell out: codes 91 and 92 are swallowed whatever is held, Tab (9) only with
// the Alt flag, Esc (27) with the Alt flag or Control. Alt is read from the flags, while Control
// comes separately in controlDown.
void TestKeyboardGuard::rule_data()
{
    QTest::addColumn<quint32>("vkCode");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("controlDown");
    QTest::addColumn<bool>("swallowed");

    const quint32 alt = GuardKeyEvent::AltDownFlag;
    const quint32 extended = 0x01; // other flag bits the hook may carry
    const quint32 injected = 0x10;

    QTest::newRow("Ctrl+Esc") << 27u << 0u << true << true;
    QTest::newRow("Ctrl+Alt+Esc") << 27u << alt << true << true;
    QTest::newRow("Alt+Tab") << 9u << alt << false << true;
    QTest::newRow("Ctrl+Alt+Tab") << 9u << alt << true << true;
    // The Alt bit has to be tested by itself; comparing the whole flags value with it would miss
    // this event.
    QTest::newRow("Alt+Tab, other flag bits set") << 9u << (alt | extended | injected) << false << true;
    QTest::newRow("Alt+Esc") << 27u << alt << false << true;
    QTest::newRow("left Windows key") << 91u << 0u << false << true;
    QTest::newRow("right Windows key") << 92u << 0u << false << true;
    QTest::newRow("left Windows key, extended") << 91u << extended << false << true;
    QTest::newRow("Ctrl+Alt+right Windows key") << 92u << alt << true << true;

    QTest::newRow("Esc alone") << 27u << 0u << false << false;
    // The counterpart: flags that are not zero, but without the Alt bit, must not count as Alt.
    QTest::newRow("Esc, no Alt among the flags") << 27u << (extended | injected) << false << false;
    QTest::newRow("Tab alone") << 9u << 0u << false << false;
    QTest::newRow("Ctrl+Tab") << 9u << 0u << true << false;
    // Has to come through, since the program closes its own active window on it.
    QTest::newRow("Alt+F4") << 115u << alt << false << false;
    QTest::newRow("A") << 0x41u << 0u << false << false;
    QTest::newRow("Alt+A") << 0x41u << alt << false << false;
    // Codes 90 and 93 lie on either side of 91 and 92 and catch a range that is one too wide.
    QTest::newRow("Ctrl+Z (90, next to the Windows key)") << 90u << 0u << true << false;
    QTest::newRow("Apps key (93, next to the Windows key)") << 93u << 0u << false << false;
    QTest::newRow("left Alt itself") << 0xA4u << alt << false << false;
    QTest::newRow("left Control itself") << 0xA2u << 0u << true << false;
}

void TestKeyboardGuard::rule()
{
    QFETCH(quint32, vkCode);
    QFETCH(quint32, flags);
    QFETCH(bool, controlDown);
    QFETCH(bool, swallowed);

    for (const int kind : AllKinds) {
        GuardKeyEvent event;
        event.vkCode = vkCode;
        // Keeps the flags in step with the kind: Alt+Tab carries the Alt bit alone going down, and
        // the Alt and key-up bits coming up.
        event.flags = flags | (isUp(kind) ? GuardKeyEvent::KeyUpFlag : 0u);
        event.controlDown = controlDown;
        RecordingNext next;

        const qintptr result = KeyboardGuard(0, kind, event, next.function());

        // The data row's name does not tell which of the four kinds failed.
        const QByteArray where = "kind 0x" + QByteArray::number(kind, 16);
        if (swallowed) {
            // Both halves matter: the result tells the caller that the key is taken, and the
            // untouched counter shows that nobody further on saw it.
            QVERIFY2(result != 0, where);
            QVERIFY2(next.calls == 0, where);
        } else {
            QVERIFY2(result == RecordingNext::Answer, where);
            QVERIFY2(next.calls == 1, where);
            QVERIFY2(next.code == 0 && next.kind == kind, where);
            // The event has to arrive as it was given, with no flag added or lost on the way.
            QVERIFY2(next.event.vkCode == event.vkCode && next.event.flags == event.flags
                    && next.event.controlDown == event.controlDown,
                where);
        }
    }
}

// The first three rows hold keys that rule() expects to be swallowed at code 0. Here they must
// pass, so the code has to be looked at before the key.
void TestKeyboardGuard::nonZeroCodePassesUnchanged_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<quint32>("vkCode");
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("controlDown");

    QTest::newRow("Alt+Tab, code 3") << 3 << 9u << quint32(GuardKeyEvent::AltDownFlag) << false;
    QTest::newRow("Ctrl+Esc, code -1") << -1 << 27u << 0u << true;
    QTest::newRow("Windows key, code 1") << 1 << 91u << 0u << false;
    QTest::newRow("letter, code 2") << 2 << 0x41u << 0u << false;
}

void TestKeyboardGuard::nonZeroCodePassesUnchanged()
{
    QFETCH(int, code);
    QFETCH(quint32, vkCode);
    QFETCH(quint32, flags);
    QFETCH(bool, controlDown);

    for (const int kind : AllKinds) {
        GuardKeyEvent event;
        event.vkCode = vkCode;
        // No key-up flag is added for the up kinds: these values need not agree, only come out as
        // they went in.
        event.flags = flags;
        event.controlDown = controlDown;
        RecordingNext next;

        QCOMPARE(KeyboardGuard(code, kind, event, next.function()), RecordingNext::Answer);
        QCOMPARE(next.calls, 1);
        QCOMPARE(next.code, code);
        QCOMPARE(next.kind, kind);
        QCOMPARE(next.event.vkCode, vkCode);
        QCOMPARE(next.event.flags, flags);
        QCOMPARE(next.event.controlDown, controlDown);
    }
}

// The tests run on the offscreen platform: no X server, so no grab. The program must carry
// on as if the guard were not there.
void TestKeyboardGuard::withoutX11NothingIsInstalled()
{
    // On a platform with a real X server the hook might be installed, and the checks below would
    // not hold.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    KeyCounter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The failure must be reported by the return value, and isHeld() must agree with it
    // afterwards.
    QVERIFY(!KeyboardHook::install(&window, KeyboardGuard));
    QVERIFY(!KeyboardHook::isHeld(&window));

    QTest::keyClick(&window, Qt::Key_Escape);
    // With Alt held, QWidget does not use Tab to move the focus, so the key reaches
    // keyPressEvent().
    QTest::keyClick(&window, Qt::Key_Tab, Qt::AltModifier);
    QVERIFY(window.keys.contains(Qt::Key_Escape));
    QVERIFY(window.keys.contains(Qt::Key_Tab));
}

// The X11 and Wayland guards tell system keys apart the way Windows does: Alt held and
// Control not.
void TestKeyboardGuard::kindOfEvent_data()
{
    QTest::addColumn<bool>("press");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("kind");

    QTest::newRow("plain down") << true << false << false << GuardKeyEvent::KeyDown;
    QTest::newRow("plain up") << false << false << false << GuardKeyEvent::KeyUp;
    QTest::newRow("Alt down") << true << true << false << GuardKeyEvent::SysKeyDown;
    QTest::newRow("Alt up") << false << true << false << GuardKeyEvent::SysKeyUp;
    // Control outweighs Alt: with both held the event is a plain one, just as with neither.
    QTest::newRow("Ctrl+Alt down") << true << true << true << GuardKeyEvent::KeyDown;
    QTest::newRow("Ctrl+Alt up") << false << true << true << GuardKeyEvent::KeyUp;
    QTest::newRow("Ctrl down") << true << false << true << GuardKeyEvent::KeyDown;
}

void TestKeyboardGuard::kindOfEvent()
{
    QFETCH(bool, press);
    QFETCH(bool, alt);
    QFETCH(bool, control);
    QFETCH(int, kind);

    const GuardKeyEvent event = GuardKeyEvent::of(VirtualKey::Tab, press, alt, control);
    QCOMPARE(event.kind(), kind);
    QCOMPARE(event.vkCode, VirtualKey::Tab);
    QCOMPARE(event.controlDown, control);
    // The flag follows Alt even where the kind does not: Ctrl+Alt down has kind KeyDown but still
    // carries the Alt bit, which the rule needs for Ctrl+Alt+Tab.
    QCOMPARE(bool(event.flags & GuardKeyEvent::AltDownFlag), alt);
    QCOMPARE(bool(event.flags & GuardKeyEvent::KeyUpFlag), !press);
}

#ifndef Q_OS_WIN
// Letters give the code of their capital, so z and Z are both 0x5A. Function keys count up from F1
// at 0x70, which makes F4 0x73, or 115. A symbol without a counterpart gives 0.
void TestKeyboardGuard::virtualKeyFromKeysym_data()
{
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<quint32>("vkCode");

    QTest::newRow("Escape") << quint32(XK_Escape) << 27u;
    QTest::newRow("Tab") << quint32(XK_Tab) << 9u;
    // Shift turns the Tab key's symbol into this one; it must still give 9, or Alt+Shift+Tab would
    // slip past the rule.
    QTest::newRow("Shift+Tab") << quint32(XK_ISO_Left_Tab) << 9u;
    QTest::newRow("Super_L") << quint32(XK_Super_L) << 91u;
    QTest::newRow("Super_R") << quint32(XK_Super_R) << 92u;
    QTest::newRow("Menu") << quint32(XK_Menu) << 93u;
    QTest::newRow("a") << quint32(XK_a) << 0x41u;
    QTest::newRow("z") << quint32(XK_z) << 0x5Au;
    QTest::newRow("Z") << quint32(XK_Z) << 0x5Au;
    QTest::newRow("0") << quint32(XK_0) << 0x30u;
    QTest::newRow("9") << quint32(XK_9) << 0x39u;
    QTest::newRow("F1") << quint32(XK_F1) << 0x70u;
    QTest::newRow("F4") << quint32(XK_F4) << 115u;
    QTest::newRow("F12") << quint32(XK_F12) << 0x7Bu;
    QTest::newRow("keypad 5") << quint32(XK_KP_5) << 0x65u;
    // The keypad follows the symbol, not the key's place: digits have codes of their own, and Home
    // gives the ordinary Home code.
    QTest::newRow("keypad Home (Num Lock off)") << quint32(XK_KP_Home) << 0x24u;
    QTest::newRow("Return") << quint32(XK_Return) << 13u;
    QTest::newRow("space") << quint32(XK_space) << 32u;
    QTest::newRow("Control_L") << quint32(XK_Control_L) << 0xA2u;
    QTest::newRow("Control_R") << quint32(XK_Control_R) << 0xA3u;
    QTest::newRow("Alt_L") << quint32(XK_Alt_L) << 0xA4u;
    QTest::newRow("AltGr") << quint32(XK_ISO_Level3_Shift) << 0xA5u;
    QTest::newRow("minus") << quint32(XK_minus) << 0xBDu;
    QTest::newRow("no symbol") << 0u << 0u;
    QTest::newRow("Greek alpha, no code") << quint32(XK_Greek_alpha) << 0u;
}

void TestKeyboardGuard::virtualKeyFromKeysym()
{
    QFETCH(quint32, keysym);
    QFETCH(quint32, vkCode);
    // The leading :: is needed, as this method has the same name and would hide the free function.
    QCOMPARE(::virtualKeyFromKeysym(keysym), vkCode);
}

// Keys as Qt's Wayland platform delivers them, the key's symbol as the native virtual key,
// and as Qt makes them up itself, with no symbol.
void TestKeyboardGuard::ruleOnWaylandKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("keysym");
    QTest::addColumn<bool>("swallowed");

    const int alt = Qt::AltModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << alt << quint32(XK_Tab) << true;
    // Qt reports Shift+Tab as Key_Backtab, so neither the key nor the symbol is the plain Tab
    // here.
    QTest::newRow("Alt+Shift+Tab") << int(Qt::Key_Backtab) << (alt | int(Qt::ShiftModifier))
                                   << quint32(XK_ISO_Left_Tab) << true;
    QTest::newRow("Ctrl+Esc") << int(Qt::Key_Escape) << ctrl << quint32(XK_Escape) << true;
    QTest::newRow("Alt+Esc") << int(Qt::Key_Escape) << alt << quint32(XK_Escape) << true;
    QTest::newRow("Super_L") << int(Qt::Key_Super_L) << 0 << quint32(XK_Super_L) << true;
    QTest::newRow("Super_R") << int(Qt::Key_Super_R) << int(Qt::MetaModifier) << quint32(XK_Super_R) << true;
    // Without a symbol the guard event has to be worked out from Qt's key instead.
    QTest::newRow("Alt+Tab, no symbol") << int(Qt::Key_Tab) << alt << 0u << true;
    QTest::newRow("Super_L, no symbol") << int(Qt::Key_Super_L) << 0 << 0u << true;
    // Only the Super key itself is swallowed; a letter typed while it is held passes.
    QTest::newRow("d with Super held") << int(Qt::Key_D) << int(Qt::MetaModifier) << quint32(XK_d) << false;
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << quint32(XK_F4) << false;
    QTest::newRow("Esc alone") << int(Qt::Key_Escape) << 0 << quint32(XK_Escape) << false;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << quint32(XK_Tab) << false;
    QTest::newRow("a") << int(Qt::Key_A) << 0 << quint32(XK_a) << false;
}

void TestKeyboardGuard::ruleOnWaylandKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(quint32, keysym);
    QFETCH(bool, swallowed);

    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
        // The keysym goes in as the native virtual key, between the scan code and the native
        // modifiers, which are both 0.
        const QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), 0, keysym, 0);
        const GuardKeyEvent guard = WaylandKeyboardGuard::guardEventOf(event);
        QCOMPARE(bool(guard.flags & GuardKeyEvent::KeyUpFlag), type == QEvent::KeyRelease);
        RecordingNext next;
        // The kind stays KeyDown even for a release, which the flags alone mark; rule() shows that
        // the verdict does not depend on the kind. Any result other than 42 counts as swallowed.
        QCOMPARE(KeyboardGuard(0, GuardKeyEvent::KeyDown, guard, next.function()) != RecordingNext::Answer,
            swallowed);
    }
}
#endif

// Creates a full QApplication, which the KeyCounter widget needs.
QTEST_MAIN(TestKeyboardGuard)
#include "tst_keyboardguard.moc"
