/*
 * Picks the keyboard guard that fits Qt's platform plugin and sets it up on the window's top-level
 * widget. A guard is found again as a direct child of that widget, so a second install swaps the
 * filter on the existing guard instead of adding another. Either kind is handed the window's
 * shared LockState when it is made.
 */
#include "desktopsession.h"
#include "keyboardhook.h"
#include "lockstate.h"
#include "waylandkeyboardguard.h"
#include "x11keyboardguard.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

namespace {

template<typename Guard> Guard *guardOf(QWidget *window)
{
    return window ? window->window()->findChild<Guard *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool installX11(QWidget *window, KeyboardHook::Filter filter)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    auto *guard = guardOf<X11KeyboardGuard>(window);
    if (guard)
        guard->setFilter(filter);
    else
        guard = new X11KeyboardGuard(window->window(), x11->connection(), filter,
            KeyboardHook::lockState(window), isWaylandSession(QProcessEnvironment::systemEnvironment()));
    // Asked for on a repeated install too; the true below means that a guard exists, not that the
    // grab is already held.
    guard->grabSoon();
    return true;
}

bool installWayland(QWidget *window, KeyboardHook::Filter filter)
{
    auto *guard = guardOf<WaylandKeyboardGuard>(window);
    if (guard)
        guard->setFilter(filter);
    else
        guard = new WaylandKeyboardGuard(window->window(), filter, KeyboardHook::lockState(window));
    return guard->start();
}

} // namespace

bool KeyboardHook::install(QWidget *window, Filter filter)
{
    if (!window || !filter)
        return false;
    // Each session kind has its own way in front of the desktop's shortcuts; the other kind's
    // code never runs.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return installX11(window, filter);
    // The prefix also covers plugin names such as wayland-egl.
    if (platform.startsWith(QLatin1String("wayland")))
        return installWayland(window, filter);
    return false;
}
