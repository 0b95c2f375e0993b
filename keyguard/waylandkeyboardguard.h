#pragma once
#include "keyboardhook.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class LockState;
class QKeyEvent;
class QWidget;
class QWindow;
struct wl_seat;
struct wl_surface;
struct zwp_keyboard_shortcuts_inhibit_manager_v1;
struct zwp_keyboard_shortcuts_inhibitor_v1;

// The keyboard filter on a Wayland session. A Wayland client never sees keys before the
// compositor does; what it can do is ask the compositor, through the keyboard-shortcuts-
// inhibit protocol, to pass every key to the window while it has the keyboard focus instead
// of acting on its own shortcuts (Alt+Tab, the Super key's launcher). The compositor lifts
// that on its own when the focus goes elsewhere, so other programs are never locked. Keys
// that do reach the program pass the filter before any widget sees them.
//
// The lock holds only while the compositor says the inhibitor is active. Compositors judge
// a request by the window it belongs to (GNOME's refuses one for a surface that is not yet
// a window on screen, and asks the user first), so the guard asks once the window is on
// screen and has the keyboard, and asks again, with a fresh inhibitor, whenever the window
// has the keyboard and the lock does not hold: after the user lifted it (GNOME's
// Super+Escape), after a refusal (at the next focus), after the window was hidden and shown.
// There is never more than one request waiting for an answer.
//
// Where the compositor offers no such protocol, one line on standard error says so and the
// program plays on with the filter alone. Lives as a child of the guarded window.
class WaylandKeyboardGuard final : public QObject
{
    Q_OBJECT
public:
    WaylandKeyboardGuard(QWidget *window, KeyboardHook::Filter filter, LockState *state);
    ~WaylandKeyboardGuard() override;

    void setFilter(KeyboardHook::Filter filter) { m_filter = filter; }

    // Starts following the window and asks for the inhibitor as soon as it may. False when
    // the compositor offers no way to ask.
    bool start();

    // The guard's view of a key event from Qt (exposed for the tests).
    static GuardKeyEvent guardEventOf(const QKeyEvent &event);

    // The inhibitor's events; `data` is the guard.
    static void onActive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *inhibitor);
    static void onInactive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *inhibitor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Where the inhibitor stands with the compositor.
    enum class Request {
        None, // no inhibitor on the current surface
        Waiting, // asked, no answer yet
        Active, // the compositor passes its shortcuts on
        Lapsed, // was active, the compositor took it back (focus gone, the user lifted it)
        Refused, // went inactive without ever being active
    };

    bool bindGlobals();
    void followWindow();
    // Decides, with the window's present state, whether to ask (again) now.
    void reconsider();
    void reconsiderSoon(bool focusGained);
    void ask();
    void onDeadline();
    void dropInhibitor();
    void setRequest(Request request);
    bool hasKeyboard() const;

    QWidget *m_window;
    QWindow *m_watchedWindow = nullptr;
    KeyboardHook::Filter m_filter;
    QPointer<LockState> m_state;
    bool m_globalsLooked = false;
    zwp_keyboard_shortcuts_inhibit_manager_v1 *m_manager = nullptr;
    wl_seat *m_seat = nullptr;
    wl_surface *m_surface = nullptr;
    zwp_keyboard_shortcuts_inhibitor_v1 *m_inhibitor = nullptr;
    Request m_request = Request::None;
    // Whether the waiting inhibitor is one the compositor had made active before (kept
    // after a lapse in case the compositor gives it back) rather than a fresh request.
    bool m_waitingOnOld = false;
    // How long a request may wait before the window asks afresh at its next chance.
    QTimer m_deadline;
    bool m_reconsiderQueued = false;
    bool m_watchingFocus = false;
    // The window got the keyboard since the last reconsideration: a request the compositor
    // refused or left unanswered is made afresh then, and only then.
    bool m_focusGained = false;
};
