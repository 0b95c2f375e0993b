#include "keyboardguard.h"

namespace {
constexpr quint32 VkTab = 9;
constexpr quint32 VkEscape = 27;
constexpr quint32 VkLeftWindows = 91;
constexpr quint32 VkRightWindows = 92;
} // namespace

qintptr KeyboardGuard(int code, int kind, const GuardKeyEvent &event, const KeyboardHook::Next &next)
{
    if (code == 0) {
        const bool altDown = (event.flags & GuardKeyEvent::AltDownFlag) != 0;
        if ((event.vkCode == VkEscape && event.controlDown) // the Start menu
            || (event.vkCode == VkTab && altDown) // the task switcher
            || (event.vkCode == VkEscape && altDown) // the next window to the front
            || event.vkCode == VkLeftWindows || event.vkCode == VkRightWindows)
            return 1;
    }
    return next(code, kind, event);
}
