#include "x11keyboardguard.h"
#include "lockstate.h"
#include "x11virtualkey.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <X11/keysym.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

X11KeyboardGuard::X11KeyboardGuard(QWidget *window, xcb_connection_t *connection, KeyboardHook::Filter filter,
    LockState *state, bool insideWayland)
    : QObject(window)
    , m_window(window)
    , m_connection(connection)
    , m_filter(filter)
    , m_state(state)
    , m_insideWayland(insideWayland)
{
    m_retry.setSingleShot(false);
    connect(&m_retry, &QTimer::timeout, this, &X11KeyboardGuard::tryGrab);
    findKeyboardExtension();
    const char name[] = "WM_STATE";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
    m_wmState = atom ? atom->atom : XCB_NONE;
    std::free(atom);
    window->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

namespace {

// The window may not be on screen yet, or another client may hold a grab of its own for a
// moment (the window manager while it moves a window): the first tries come quickly, for a few
// seconds. A grab held longer (a screenshot tool, another program's open menu) is waited out
// with a try now and then, for as long as one of our windows has the focus: the toy is
// unguarded only until shortly after the other program lets go.
constexpr int QuickAttempts = 100;
constexpr int QuickIntervalMs = 50;
constexpr int SlowIntervalMs = 500;

} // namespace

void X11KeyboardGuard::grabSoon()
{
    m_attemptsLeft = QuickAttempts;
    if (!m_retry.isActive())
        m_retry.start(0);
}

bool X11KeyboardGuard::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    switch (type) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        if (swallow(reinterpret_cast<const xcb_key_press_event_t *>(event), type == XCB_KEY_PRESS)) {
            *result = 0;
            return true;
        }
        return false;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
        // A grab of ours ended: one of our popups (a menu) took the keyboard over from us
        // and has let it go, or we let it go ourselves.
        if (reinterpret_cast<const xcb_focus_in_event_t *>(event)->mode == XCB_NOTIFY_MODE_UNGRAB)
            setHeld(false);
        followFocus();
        return false;
    case XCB_UNMAP_NOTIFY:
        // An unmapped window loses its grab: ours, or that of another of the program's
        // windows that held it (a play surface whose screen went). Taking it again on the
        // window that has the focus costs nothing where it was not lost.
        if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == windowId())
            setHeld(false);
        else if (m_held) {
            setHeld(false);
            grabSoon();
        }
        return false;
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == windowId())
            grabSoon();
        return false;
    case XCB_MAPPING_NOTIFY:
        m_keymapStale = true;
        return false;
    default:
        // Xlib-style clients such as Qt that use XKB are told of keymap changes by XKB's own
        // events (new keyboard, map change) instead of the core one.
        if (m_xkbEvent != 0 && type == m_xkbEvent) {
            const uint8_t xkbType = reinterpret_cast<const uint8_t *>(event)[1];
            if (xkbType == 0 || xkbType == 1)
                m_keymapStale = true;
        }
        return false;
    }
}

bool X11KeyboardGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
        grabSoon();
    return false;
}

unsigned X11KeyboardGuard::windowId() const
{
    return static_cast<xcb_window_t>(m_window->winId());
}

// The focus sits on a program's window or on a child of it. Ours are the windows Qt made
// for us; another program's is one the window manager manages (it carries WM_STATE) or,
// with no window manager, any ordinary window at the top. Windows that bypass the window
// manager (its own helper windows, menus) belong to no program in this sense.
X11KeyboardGuard::FocusOwner X11KeyboardGuard::focusOwner(unsigned *ourWindow) const
{
    xcb_get_input_focus_reply_t *focusReply
        = xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    const xcb_window_t focus = focusReply ? focusReply->focus : xcb_window_t(XCB_NONE);
    std::free(focusReply);
    if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return FocusOwner::Nobody;

    std::vector<xcb_window_t> ours;
    for (const QWindow *window : QGuiApplication::allWindows())
        if (window->handle())
            ours.push_back(static_cast<xcb_window_t>(window->winId()));

    xcb_window_t current = focus;
    xcb_window_t top = XCB_NONE;
    for (int depth = 0; depth < 32 && current != XCB_NONE; ++depth) {
        if (std::find(ours.begin(), ours.end(), current) != ours.end()) {
            if (ourWindow)
                *ourWindow = current;
            return FocusOwner::Us;
        }
        if (m_wmState != XCB_NONE) {
            xcb_get_property_reply_t *state = xcb_get_property_reply(m_connection,
                xcb_get_property(m_connection, 0, current, m_wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                nullptr);
            const bool managed = state && state->type != XCB_NONE;
            std::free(state);
            if (managed)
                return FocusOwner::OtherProgram;
        }
        xcb_query_tree_reply_t *tree
            = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, current), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_NONE);
        const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_NONE);
        std::free(tree);
        if (current == root)
            return FocusOwner::Nobody;
        if (parent == root) {
            top = current;
            break;
        }
        current = parent;
    }
    if (top == XCB_NONE)
        return FocusOwner::Nobody;
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, top), nullptr);
    const bool bypassesManager = !attributes || attributes->override_redirect;
    std::free(attributes);
    return bypassesManager ? FocusOwner::Nobody : FocusOwner::OtherProgram;
}

void X11KeyboardGuard::followFocus()
{
    switch (focusOwner()) {
    case FocusOwner::Us:
        if (!m_held)
            grabSoon();
        break;
    case FocusOwner::OtherProgram:
        release();
        break;
    case FocusOwner::Nobody:
        break;
    }
}

void X11KeyboardGuard::release()
{
    m_retry.stop();
    if (!m_held)
        return;
    setHeld(false);
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11KeyboardGuard::setHeld(bool held)
{
    m_held = held;
    if (m_state)
        m_state->setHeld(held && !m_insideWayland);
}

void X11KeyboardGuard::tryGrab()
{
    const bool quick = m_attemptsLeft > 0;
    if (quick)
        --m_attemptsLeft;
    m_retry.setInterval(quick ? QuickIntervalMs : SlowIntervalMs);
    // While one of our popups is open it holds the keyboard itself; taking the grab back
    // would leave the popup deaf. Its ungrab brings us back here, as showing the window does.
    if (QApplication::activePopupWidget() || !m_window->isVisible()) {
        if (!quick)
            m_retry.stop();
        return;
    }
    // Another program's window has the focus: its typing is its own. Coming back to one of
    // our windows brings us back here. Past the quick tries, only our own focus keeps trying.
    unsigned focused = XCB_NONE;
    const FocusOwner owner = focusOwner(&focused);
    if (owner == FocusOwner::OtherProgram || (!quick && owner != FocusOwner::Us)) {
        m_retry.stop();
        return;
    }
    // The grab goes on the window of ours that has the focus, where there is one. Moving it
    // to another window tells Qt, as a focus change, that the other window has the keyboard,
    // and typing would go there, away from the screen the child is playing on.
    const xcb_window_t grabWindow = focused != XCB_NONE ? focused : windowId();
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(m_connection,
        xcb_grab_keyboard(
            m_connection, 1, grabWindow, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (ok) {
        setHeld(true);
        m_retry.stop();
    }
}

bool X11KeyboardGuard::swallow(const xcb_key_press_event_t *key, bool press)
{
    if (m_keymapStale)
        loadKeymap();
    const GuardKeyEvent event = GuardKeyEvent::of(virtualKeyFromKeysym(keysymOf(key->detail)), press,
        (key->state & m_altMask) != 0, (key->state & XCB_MOD_MASK_CONTROL) != 0);
    return KeyboardHook::swallows(m_filter, event);
}

quint32 X11KeyboardGuard::keysymOf(quint8 keycode) const
{
    if (m_keysymsPerKeycode <= 0 || keycode < m_minKeycode)
        return 0;
    const std::size_t first = std::size_t(keycode - m_minKeycode) * m_keysymsPerKeycode;
    if (first >= m_keysyms.size())
        return 0;
    // The unshifted symbol names the key; a key with only a shifted one goes by that.
    if (m_keysyms[first] == 0 && m_keysymsPerKeycode > 1)
        return m_keysyms[first + 1];
    return m_keysyms[first];
}

void X11KeyboardGuard::loadKeymap()
{
    m_keymapStale = false;
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_minKeycode = setup->min_keycode;
    xcb_get_keyboard_mapping_reply_t *mapping = xcb_get_keyboard_mapping_reply(m_connection,
        xcb_get_keyboard_mapping(
            m_connection, setup->min_keycode, setup->max_keycode - setup->min_keycode + 1),
        nullptr);
    m_keysyms.clear();
    m_keysymsPerKeycode = 0;
    if (mapping) {
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping));
        m_keysymsPerKeycode = mapping->keysyms_per_keycode;
        std::free(mapping);
    }

    // Alt is Mod1 on nearly every keyboard, but the modifier map has the last word.
    m_altMask = XCB_MOD_MASK_1;
    xcb_get_modifier_mapping_reply_t *modifiers
        = xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    if (!modifiers)
        return;
    const xcb_keycode_t *keycodes = xcb_get_modifier_mapping_keycodes(modifiers);
    const int perModifier = modifiers->keycodes_per_modifier;
    const auto holdsAlt = [&](int modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const quint32 keysym = keysymOf(keycodes[modifier * perModifier + i]);
            if (keysym == XK_Alt_L || keysym == XK_Alt_R)
                return true;
        }
        return false;
    };
    for (int modifier = 3; modifier < 8; ++modifier) { // Mod1 .. Mod5
        if (holdsAlt(modifier)) {
            m_altMask = quint16(1u << modifier);
            break;
        }
    }
    std::free(modifiers);
}

void X11KeyboardGuard::findKeyboardExtension()
{
    const char name[] = "XKEYBOARD";
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
        m_connection, xcb_query_extension(m_connection, std::strlen(name), name), nullptr);
    if (reply && reply->present)
        m_xkbEvent = reply->first_event;
    std::free(reply);
}
