#include "keyboardhook.h"
#include "lockstate.h"

#include <windows.h>

namespace {

KeyboardHook::Filter g_filter = nullptr;

LRESULT CALLBACK LowLevelKeyboardProc(int code, WPARAM wParam, LPARAM lParam)
{
    const KeyboardHook::Filter filter = g_filter;
    if (!filter)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    GuardKeyEvent event;
    // The record is only ours to read for events to act on.
    if (code == HC_ACTION) {
        const auto *record = reinterpret_cast<const KBDLLHOOKSTRUCT *>(lParam);
        event.vkCode = record->vkCode;
        event.flags = record->flags;
        // Windows sets the Alt-down flag itself; Wine leaves it out, so Alt+Tab would pass
        // there. Alt's own key state says the same thing on both.
        if (GetAsyncKeyState(VK_MENU) & 0x8000)
            event.flags |= GuardKeyEvent::AltDownFlag;
        event.controlDown = (GetAsyncKeyState(0x11) & 0x8000) != 0;
    }
    const KeyboardHook::Next next = [wParam, lParam](int nextCode, int, const GuardKeyEvent &) -> qintptr {
        return CallNextHookEx(nullptr, nextCode, wParam, lParam);
    };
    return filter(code, static_cast<int>(wParam), event, next);
}

} // namespace

bool KeyboardHook::install(QWidget *window, Filter filter)
{
    if (!filter)
        return false;
    g_filter = filter;
    // Kind 13 is the low-level keyboard hook: it sees the keys of the whole desktop before
    // the shell does and needs no module handle. The system calls it on this thread through
    // its message loop. Never removed: it goes with the process.
    if (!SetWindowsHookExW(13, LowLevelKeyboardProc, nullptr, 0))
        return false;
    // The hook sees the keys before the shell does, so the lock holds from here on.
    if (LockState *state = lockState(window))
        state->setHeld(true);
    return true;
}
