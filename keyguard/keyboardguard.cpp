#include "keyboardguard.h"

qintptr KeyboardGuard(int code, int kind, const GuardKeyEvent &event, const KeyboardHook::Next &next)
{
    if (code == 0) {
        const bool altDown = (event.flags & GuardKeyEvent::AltDownFlag) != 0;
        if ((event.vkCode == VirtualKey::Escape && event.controlDown) // the Start menu
            || (event.vkCode == VirtualKey::Tab && altDown) // the task switcher
            || (event.vkCode == VirtualKey::Escape && altDown) // the next window to the front
            || event.vkCode == VirtualKey::LeftWindows || event.vkCode == VirtualKey::RightWindows)
            return 1;
    }
    return next(code, kind, event);
}
