#include "keyboardhook.h"
#include "lockstate.h"

#include <QWidget>

LockState *KeyboardHook::lockState(QWidget *window)
{
    if (!window)
        return nullptr;
    QWidget *top = window->window();
    if (auto *state = top->findChild<LockState *>(QString(), Qt::FindDirectChildrenOnly))
        return state;
    return new LockState(top);
}

bool KeyboardHook::isHeld(QWidget *window)
{
    const LockState *state = lockState(window);
    return state && state->isHeld();
}

bool KeyboardHook::swallows(Filter filter, const GuardKeyEvent &event)
{
    // Past the filter there is only Qt, which gets the event unless the filter drops it.
    static const Next passOn = [](int, int, const GuardKeyEvent &) -> qintptr { return 0; };
    return filter(0, event.kind(), event, passOn) != 0;
}
