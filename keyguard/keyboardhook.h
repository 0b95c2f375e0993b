#pragma once
#include "guardkeyevent.h"

#include <functional>

class LockState;
class QWidget;

// Puts a filter in front of the whole keyboard, ahead of the window manager and of every
// widget, so a window can keep the system's own key combinations from acting. On Windows it
// is a low-level keyboard hook; on X11 an active keyboard grab on the window, held while one
// of the program's windows has the focus, plus a filter on the events the grab brings in; on
// Wayland a request to the compositor to pass its shortcuts to the window while it has the
// focus, plus the same filter on the keys that reach the program. Nothing is ever
// uninstalled: the filter ends with the window (X11, Wayland) or the process (Windows).
class KeyboardHook
{
public:
    // Passes the event on to whatever comes after the filter and returns its result.
    using Next = std::function<qintptr(int code, int kind, const GuardKeyEvent &event)>;
    // Gets every key event, key up and key down, with code 0 for an event to act on. A
    // non-zero result swallows the event; otherwise the filter returns what next() returned.
    using Filter = qintptr (*)(int code, int kind, const GuardKeyEvent &event, const Next &next);

    // Starts filtering the keyboard with `filter` on behalf of `window`, the program's main
    // window. Installing again for the same window replaces the filter. Where the platform
    // offers no such place (offscreen) nothing happens and false is returned; the program
    // carries on without the filter. A Wayland compositor without the protocol also gives
    // false, with one line on standard error, but the filter still sees the program's keys.
    // On X11 the grab needs the window on screen; until it is, and whenever the grab is lost
    // (the window hidden, one of our own popups ending its grab), it is taken again as soon
    // as it can be, unless another program's window has the focus.
    static bool install(QWidget *window, Filter filter);

    // True while the filter stands in front of the keyboard for `window`: the grab is held
    // (X11, and not inside a Wayland session, where Xwayland's grab stops none of the
    // compositor's shortcuts), the compositor has said it passes its shortcuts on (Wayland),
    // the hook is in place (Windows).
    static bool isHeld(QWidget *window);
    // The same as an object that signals each change, a child of `window`'s top-level
    // window, made on first use (not held until a filter says otherwise).
    static LockState *lockState(QWidget *window);

    // Runs `filter` on one event to act on (code 0) where nothing comes after it but the
    // program itself; true when the filter swallows it.
    static bool swallows(Filter filter, const GuardKeyEvent &event);
};
