#include "waylandkeyboardguard.h"
#include "x11virtualkey.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlatformSurfaceEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "keyboard-shortcuts-inhibit-unstable-v1-client-protocol.h"
#include <cstdio>
#include <cstring>
#include <wayland-client.h>

namespace {

void sayNotLocked()
{
    // Once per run: the parent should know, the child plays on.
    static bool said = false;
    if (said)
        return;
    said = true;
    std::fputs("system keys are not locked on this desktop\n", stderr);
    std::fflush(stderr);
}

struct Globals
{
    zwp_keyboard_shortcuts_inhibit_manager_v1 *manager = nullptr;
    wl_seat *seat = nullptr;
};

void onGlobal(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t)
{
    auto *globals = static_cast<Globals *>(data);
    if (!globals->manager
        && std::strcmp(interface, zwp_keyboard_shortcuts_inhibit_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwp_keyboard_shortcuts_inhibit_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_keyboard_shortcuts_inhibit_manager_v1_interface, 1));
    else if (!globals->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void onGlobalRemoved(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener RegistryListener = { onGlobal, onGlobalRemoved };

wl_display *qtDisplay()
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display")) : nullptr;
}

} // namespace

const zwp_keyboard_shortcuts_inhibitor_v1_listener InhibitorListener
    = { WaylandKeyboardGuard::onActive, WaylandKeyboardGuard::onInactive };

WaylandKeyboardGuard::WaylandKeyboardGuard(QWidget *window, KeyboardHook::Filter filter)
    : QObject(window)
    , m_window(window)
    , m_filter(filter)
{
    qApp->installEventFilter(this);
}

WaylandKeyboardGuard::~WaylandKeyboardGuard()
{
    dropInhibitor();
    if (m_manager)
        zwp_keyboard_shortcuts_inhibit_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
}

// The manager and a seat, bound once through a registry of our own on Qt's connection. The
// registry's replies come on a queue of our own so that nothing of Qt's is dispatched here;
// afterwards the two objects move to Qt's queue, which the UI thread dispatches, so the
// inhibitor's events arrive there too.
bool WaylandKeyboardGuard::bindGlobals()
{
    if (m_globalsLooked)
        return m_manager && m_seat;
    m_globalsLooked = true;
    wl_display *display = qtDisplay();
    if (!display)
        return false;
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapper = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), queue);
    wl_registry *registry = wl_display_get_registry(wrapper);
    Globals globals;
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapper);
    if (globals.manager && globals.seat) {
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(globals.manager), nullptr);
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(globals.seat), nullptr);
        m_manager = globals.manager;
        m_seat = globals.seat;
    } else {
        if (globals.manager)
            zwp_keyboard_shortcuts_inhibit_manager_v1_destroy(globals.manager);
        if (globals.seat)
            wl_seat_destroy(globals.seat);
    }
    wl_event_queue_destroy(queue);
    return m_manager && m_seat;
}

bool WaylandKeyboardGuard::inhibit()
{
    if (!bindGlobals()) {
        sayNotLocked();
        return false;
    }
    QWindow *window = m_window->windowHandle();
    if (window != m_watchedWindow) {
        // Qt gives the window its surface only when it is first shown; the watch brings us
        // back then, and each time the window gets a new one.
        m_watchedWindow = window;
        if (window)
            window->installEventFilter(this);
    }
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *surface = window && native
        ? static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window))
        : nullptr;
    if (!surface || (surface == m_surface && m_inhibitor))
        return true;
    dropInhibitor();
    m_surface = surface;
    m_inhibitor = zwp_keyboard_shortcuts_inhibit_manager_v1_inhibit_shortcuts(m_manager, surface, m_seat);
    zwp_keyboard_shortcuts_inhibitor_v1_add_listener(m_inhibitor, &InhibitorListener, this);
    wl_display_flush(qtDisplay());
    return true;
}

void WaylandKeyboardGuard::dropInhibitor()
{
    if (m_inhibitor)
        zwp_keyboard_shortcuts_inhibitor_v1_destroy(m_inhibitor);
    m_inhibitor = nullptr;
    m_surface = nullptr;
    m_active = false;
}

void WaylandKeyboardGuard::onActive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *)
{
    static_cast<WaylandKeyboardGuard *>(data)->m_active = true;
}

void WaylandKeyboardGuard::onInactive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *)
{
    static_cast<WaylandKeyboardGuard *>(data)->m_active = false;
}

GuardKeyEvent WaylandKeyboardGuard::guardEventOf(const QKeyEvent &event)
{
    // Qt's Wayland platform hands on the key's symbol as the native virtual key.
    quint32 vkCode = VirtualKeyFromKeysym(event.nativeVirtualKey());
    if (vkCode == 0) {
        // Events made up by Qt itself carry no symbol; the keys the rule names are known by
        // Qt's own codes as well.
        switch (event.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            vkCode = VirtualKey::Tab;
            break;
        case Qt::Key_Escape:
            vkCode = VirtualKey::Escape;
            break;
        case Qt::Key_Super_L:
            vkCode = VirtualKey::LeftWindows;
            break;
        case Qt::Key_Super_R:
            vkCode = VirtualKey::RightWindows;
            break;
        default:
            break;
        }
    }
    return GuardKeyEvent::of(vkCode, event.type() == QEvent::KeyPress,
        event.modifiers().testFlag(Qt::AltModifier), event.modifiers().testFlag(Qt::ControlModifier));
}

bool WaylandKeyboardGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        return KeyboardHook::swallows(m_filter, guardEventOf(*static_cast<QKeyEvent *>(event)));
    }
    case QEvent::Expose:
        if (watched == m_watchedWindow)
            inhibit();
        break;
    case QEvent::Hide:
        if (watched == m_watchedWindow)
            dropInhibitor();
        break;
    case QEvent::PlatformSurface:
        if (watched == m_watchedWindow
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            dropInhibitor();
        break;
    default:
        break;
    }
    return false;
}
