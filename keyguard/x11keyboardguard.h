#pragma once
#include "keyboardhook.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

class LockState;
class QWidget;
struct xcb_connection_t;
struct xcb_key_press_event_t;

// The keyboard filter on X11. X11 has no hook in front of the window manager; what comes
// closest is an active keyboard grab: while a client holds it, the server hands every key to
// that client and the window manager's own key bindings (Alt+Tab and the like) never fire.
// With owner events on, keys meant for another of our own windows (a dialog) still go to
// that window, so only the filter decides what the program drops.
//
// Every window of the program that wears the guard has one; they share the one grab the
// server gives a client, which sits on whichever of our windows has the focus.
//
// The grab is held while one of the program's windows has the input focus and let go while
// another program's window has it (a page the toy opened in the browser, a terminal the
// parent clicked), so that program gets its typing. It is taken again when the focus comes
// back. Lives as a child of the guarded window.
//
// Inside a Wayland session the X server is Xwayland, a client of the compositor: the grab
// keeps keys from other X programs but none of the compositor's own shortcuts, so there the
// lock never counts as held.
class X11KeyboardGuard final : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    X11KeyboardGuard(QWidget *window, xcb_connection_t *connection, KeyboardHook::Filter filter,
        LockState *state, bool insideWayland);

    void setFilter(KeyboardHook::Filter filter) { m_filter = filter; }
    bool isHeld() const { return m_held; }
    // Takes the grab as soon as the window is on screen and ours has the focus.
    void grabSoon();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Who holds the input focus, as far as the grab is concerned.
    enum class FocusOwner { Us, OtherProgram, Nobody };
    // ourWindow, when given, learns which of our windows has the focus.
    FocusOwner focusOwner(unsigned *ourWindow = nullptr) const;
    void followFocus();
    unsigned windowId() const;
    void tryGrab();
    void release();
    void setHeld(bool held);
    bool swallow(const xcb_key_press_event_t *key, bool press);
    quint32 keysymOf(quint8 keycode) const;
    void loadKeymap();
    void findKeyboardExtension();

    QWidget *m_window;
    xcb_connection_t *m_connection;
    KeyboardHook::Filter m_filter;
    QTimer m_retry;
    int m_attemptsLeft = 0;
    bool m_held = false;
    QPointer<LockState> m_state;
    bool m_insideWayland = false;
    unsigned m_wmState = 0;

    bool m_keymapStale = true;
    quint8 m_minKeycode = 8;
    int m_keysymsPerKeycode = 0;
    std::vector<quint32> m_keysyms;
    quint16 m_altMask = 0x08; // Mod1
    quint8 m_xkbEvent = 0;
};
