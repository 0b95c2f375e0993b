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
