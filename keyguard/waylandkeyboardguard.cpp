#include "waylandkeyboardguard.h"
#include "lockstate.h"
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

WaylandKeyboardGuard::WaylandKeyboardGuard(QWidget *window, KeyboardHook::Filter filter, LockState *state)
    : QObject(window)
    , m_window(window)
    , m_filter(filter)
    , m_state(state)
{
    // Long enough for a compositor to answer and to give back an inhibitor it lifted when
    // the focus left; short enough that a lapse the user made is asked about again soon.
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(3000);
    connect(&m_deadline, &QTimer::timeout, this, &WaylandKeyboardGuard::onDeadline);
    qApp->installEventFilter(this);
}

WaylandKeyboardGuard::~WaylandKeyboardGuard()
{
    m_state = nullptr; // a sibling under the same window, perhaps gone already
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

bool WaylandKeyboardGuard::start()
{
    if (!bindGlobals()) {
        sayNotLocked();
        return false;
    }
    if (!m_watchingFocus) {
        m_watchingFocus = true;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
            [this](QWindow *focus) { reconsiderSoon(focus && focus == m_watchedWindow); });
    }
    followWindow();
    reconsiderSoon(true);
    return true;
}

void WaylandKeyboardGuard::followWindow()
{
    QWindow *window = m_window->windowHandle();
    // Qt makes the window's native side when it is first shown. The filter on the
    // application sees it exposed, hidden and given a new surface.
    m_watchedWindow = window;
}

bool WaylandKeyboardGuard::hasKeyboard() const
{
    return m_watchedWindow && m_watchedWindow->isExposed()
        && QGuiApplication::focusWindow() == m_watchedWindow;
}

// Runs from the event loop, after the event that brought us here has been handled: an
// expose paints and commits the window's first frame before anything is asked for it.
void WaylandKeyboardGuard::reconsiderSoon(bool focusGained)
{
    m_focusGained = m_focusGained || focusGained;
    if (m_reconsiderQueued)
        return;
    m_reconsiderQueued = true;
    QMetaObject::invokeMethod(this, &WaylandKeyboardGuard::reconsider, Qt::QueuedConnection);
}

void WaylandKeyboardGuard::reconsider()
{
    m_reconsiderQueued = false;
    followWindow();
    if (!m_manager || !hasKeyboard())
        return;
    const bool focusGained = m_focusGained;
    m_focusGained = false;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *surface = native
        ? static_cast<wl_surface *>(native->nativeResourceForWindow("surface", m_watchedWindow))
        : nullptr;
    if (!surface)
        return;
    if (surface != m_surface)
        dropInhibitor();
    switch (m_request) {
    case Request::None:
        ask();
        break;
    case Request::Refused:
        // Asking again at once would only be refused again (or, on GNOME, put the same
        // question to the user in a loop); a new focus is a new occasion.
        if (focusGained)
            ask();
        break;
    case Request::Lapsed:
        // Compositors lift the inhibitor when the focus leaves and most give the same one
        // back when it returns; a fresh request would make GNOME ask the user again.
        setRequest(Request::Waiting);
        m_waitingOnOld = true;
        m_deadline.start();
        break;
    case Request::Waiting:
        // A request the compositor left unanswered past the deadline is made afresh when
        // the window gets the keyboard again (GNOME's question may have gone unanswered).
        if (focusGained && !m_deadline.isActive())
            ask();
        break;
    case Request::Active:
        break;
    }
}

void WaylandKeyboardGuard::ask()
{
    dropInhibitor();
    m_surface = static_cast<wl_surface *>(
        QGuiApplication::platformNativeInterface()->nativeResourceForWindow("surface", m_watchedWindow));
    m_inhibitor = zwp_keyboard_shortcuts_inhibit_manager_v1_inhibit_shortcuts(m_manager, m_surface, m_seat);
    zwp_keyboard_shortcuts_inhibitor_v1_add_listener(m_inhibitor, &InhibitorListener, this);
    wl_display_flush(qtDisplay());
    m_waitingOnOld = false;
    setRequest(Request::Waiting);
    m_deadline.start();
}

// The compositor did not give back the inhibitor it had lifted: the user lifted it (GNOME's
// Super+Escape) or the compositor forgot it. Ask afresh while the window has the keyboard.
void WaylandKeyboardGuard::onDeadline()
{
    if (m_request == Request::Waiting && m_waitingOnOld && hasKeyboard())
        ask();
}

void WaylandKeyboardGuard::dropInhibitor()
{
    if (m_inhibitor)
        zwp_keyboard_shortcuts_inhibitor_v1_destroy(m_inhibitor);
    m_inhibitor = nullptr;
    m_surface = nullptr;
    m_waitingOnOld = false;
    m_deadline.stop();
    setRequest(Request::None);
}

void WaylandKeyboardGuard::setRequest(Request request)
{
    m_request = request;
    if (m_state)
        m_state->setHeld(request == Request::Active);
}

void WaylandKeyboardGuard::onActive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *)
{
    auto *guard = static_cast<WaylandKeyboardGuard *>(data);
    guard->m_deadline.stop();
    guard->m_waitingOnOld = false;
    guard->setRequest(Request::Active);
}

void WaylandKeyboardGuard::onInactive(void *data, zwp_keyboard_shortcuts_inhibitor_v1 *)
{
    auto *guard = static_cast<WaylandKeyboardGuard *>(data);
    switch (guard->m_request) {
    case Request::Active:
        guard->setRequest(Request::Lapsed);
        guard->reconsiderSoon(false);
        break;
    case Request::Waiting:
        // An old inhibitor going inactive again changes nothing; the deadline stands.
        if (!guard->m_waitingOnOld) {
            guard->m_deadline.stop();
            guard->setRequest(Request::Refused);
        }
        break;
    default:
        break;
    }
}

GuardKeyEvent WaylandKeyboardGuard::guardEventOf(const QKeyEvent &event)
{
    // Qt's Wayland platform hands on the key's symbol as the native virtual key.
    quint32 vkCode = virtualKeyFromKeysym(event.nativeVirtualKey());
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
            reconsiderSoon(false);
        break;
    case QEvent::Hide:
        // An unmapped window's inhibitor is gone for good; showing it again asks afresh.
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
