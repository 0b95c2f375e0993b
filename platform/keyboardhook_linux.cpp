#include "keyboardhook.h"
#include "x11virtualkey.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/keysym.h>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

// X11 has no hook in front of the window manager. What comes closest is an active keyboard
// grab: while a client holds it, the server hands every key to that client and the window
// manager's own key bindings (Alt+Tab and the like) never fire. With owner events on, keys
// meant for another of our own windows (a dialog) still go to that window, so only the key
// filter below decides what the program drops.
class X11KeyboardGuard final : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    X11KeyboardGuard(QWidget *window, xcb_connection_t *connection, KeyboardHook::Filter filter)
        : QObject(window)
        , m_window(window)
        , m_connection(connection)
        , m_filter(filter)
    {
        m_retry.setSingleShot(false);
        connect(&m_retry, &QTimer::timeout, this, &X11KeyboardGuard::tryGrab);
        findKeyboardExtension();
        window->installEventFilter(this);
        qApp->installNativeEventFilter(this);
    }

    void setFilter(KeyboardHook::Filter filter) { m_filter = filter; }
    bool isHeld() const { return m_held; }

    // The window may not be on screen yet, or another client may hold a grab of its own for
    // a moment (the window manager while it moves a window): keep trying for a few seconds.
    void grabSoon()
    {
        m_attemptsLeft = 100;
        if (!m_retry.isActive())
            m_retry.start(0);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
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
            // A grab of ours ended: one of our popups (a menu) took the keyboard over from
            // us and has let it go.
            if (reinterpret_cast<const xcb_focus_in_event_t *>(event)->mode == XCB_NOTIFY_MODE_UNGRAB) {
                m_held = false;
                grabSoon();
            }
            return false;
        case XCB_UNMAP_NOTIFY:
            // An unmapped window loses its grab.
            if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == windowId())
                m_held = false;
            return false;
        case XCB_MAP_NOTIFY:
            if (reinterpret_cast<const xcb_map_notify_event_t *>(event)->window == windowId())
                grabSoon();
            return false;
        case XCB_MAPPING_NOTIFY:
            m_keymapStale = true;
            return false;
        default:
            // Xlib-style clients such as Qt that use XKB are told of keymap changes by XKB's
            // own events (new keyboard, map change) instead of the core one.
            if (m_xkbEvent != 0 && type == m_xkbEvent) {
                const uint8_t xkbType = reinterpret_cast<const uint8_t *>(event)[1];
                if (xkbType == 0 || xkbType == 1)
                    m_keymapStale = true;
            }
            return false;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
            grabSoon();
        return false;
    }

private:
    xcb_window_t windowId() const { return static_cast<xcb_window_t>(m_window->winId()); }

    void tryGrab()
    {
        m_retry.setInterval(50);
        if (--m_attemptsLeft < 0) {
            m_retry.stop();
            return;
        }
        // While one of our popups is open it holds the keyboard itself; taking the grab back
        // would leave the popup deaf. Its ungrab brings us back here.
        if (QApplication::activePopupWidget() || !m_window->isVisible())
            return;
        xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(m_connection,
            xcb_grab_keyboard(
                m_connection, 1, windowId(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool ok = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(reply);
        if (ok) {
            m_held = true;
            m_retry.stop();
        }
    }

    bool swallow(const xcb_key_press_event_t *key, bool press)
    {
        if (m_keymapStale)
            loadKeymap();
        GuardKeyEvent event;
        event.vkCode = VirtualKeyFromKeysym(keysymOf(key->detail));
        event.controlDown = (key->state & XCB_MOD_MASK_CONTROL) != 0;
        const bool altDown = (key->state & m_altMask) != 0;
        event.flags = (altDown ? GuardKeyEvent::AltDownFlag : 0u) | (press ? 0u : GuardKeyEvent::KeyUpFlag);
        // Windows calls keys pressed with Alt (and without Control) system keys.
        const bool system = altDown && !event.controlDown;
        const int kind = press ? (system ? GuardKeyEvent::SysKeyDown : GuardKeyEvent::KeyDown)
                               : (system ? GuardKeyEvent::SysKeyUp : GuardKeyEvent::KeyUp);
        // Past this filter there is only Qt, which gets the event unless it is dropped here.
        static const KeyboardHook::Next passOn = [](int, int, const GuardKeyEvent &) -> qintptr { return 0; };
        return m_filter(0, kind, event, passOn) != 0;
    }

    quint32 keysymOf(xcb_keycode_t keycode) const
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

    void loadKeymap()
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

    void findKeyboardExtension()
    {
        const char name[] = "XKEYBOARD";
        xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
            m_connection, xcb_query_extension(m_connection, std::strlen(name), name), nullptr);
        if (reply && reply->present)
            m_xkbEvent = reply->first_event;
        std::free(reply);
    }

    QWidget *m_window;
    xcb_connection_t *m_connection;
    KeyboardHook::Filter m_filter;
    QTimer m_retry;
    int m_attemptsLeft = 0;
    bool m_held = false;

    bool m_keymapStale = true;
    xcb_keycode_t m_minKeycode = 8;
    int m_keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> m_keysyms;
    quint16 m_altMask = XCB_MOD_MASK_1;
    uint8_t m_xkbEvent = 0;
};

X11KeyboardGuard *guardOf(QWidget *window)
{
    return window ? window->window()->findChild<X11KeyboardGuard *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

bool KeyboardHook::install(QWidget *window, Filter filter)
{
    if (!window || !filter || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    X11KeyboardGuard *guard = guardOf(window);
    if (guard)
        guard->setFilter(filter);
    else
        guard = new X11KeyboardGuard(window->window(), x11->connection(), filter);
    guard->grabSoon();
    return true;
}

bool KeyboardHook::isHeld(QWidget *window)
{
    const X11KeyboardGuard *guard = guardOf(window);
    return guard && guard->isHeld();
}

#include "keyboardhook_linux.moc"
