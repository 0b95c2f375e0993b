#pragma once
#include "keyboardhook.h"

#include <QObject>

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
// Where the compositor offers no such protocol, one line on standard error says so and the
// program plays on with the filter alone. Lives as a child of the guarded window and keeps
// its inhibitor for the window's life, made afresh whenever the window gets a new surface.
class WaylandKeyboardGuard final : public QObject
{
    Q_OBJECT
public:
    WaylandKeyboardGuard(QWidget *window, KeyboardHook::Filter filter);
    ~WaylandKeyboardGuard() override;

    void setFilter(KeyboardHook::Filter filter) { m_filter = filter; }
    // True while the compositor says it passes its shortcuts to the window.
    bool isHeld() const { return m_active; }

    // Asks for the inhibitor on the window's current surface, when it has one. False when
    // the compositor offers no way to ask.
    bool inhibit();

    // The guard's view of a key event from Qt (exposed for the tests).
    static GuardKeyEvent guardEventOf(const QKeyEvent &event);

    // The inhibitor's events; `data` is the guard.
    static void onActive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *inhibitor);
    static void onInactive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *inhibitor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool bindGlobals();
    void dropInhibitor();
    QWidget *m_window;
    QWindow *m_watchedWindow = nullptr;
    KeyboardHook::Filter m_filter;
    bool m_globalsLooked = false;
    zwp_keyboard_shortcuts_inhibit_manager_v1 *m_manager = nullptr;
    wl_seat *m_seat = nullptr;
    wl_surface *m_surface = nullptr;
    zwp_keyboard_shortcuts_inhibitor_v1 *m_inhibitor = nullptr;
    bool m_active = false;
};
