#pragma once
#include <QtGlobal>

// The Windows virtual-key codes the guard's rule names, the codes every platform's keys are
// translated to before the rule sees them.
namespace VirtualKey {
constexpr quint32 Tab = 0x09;
constexpr quint32 Escape = 0x1B;
constexpr quint32 LeftWindows = 0x5B;
constexpr quint32 RightWindows = 0x5C;
} // namespace VirtualKey

// One keyboard event as the system-key guard sees it, in the terms of the Windows
// low-level keyboard hook on every platform: the virtual-key code, the hook's flag bits and
// whether Control is down at that moment.
struct GuardKeyEvent
{
    // Kinds of event, the window message numbers of the Windows hook.
    static constexpr int KeyDown = 0x100;
    static constexpr int KeyUp = 0x101;
    static constexpr int SysKeyDown = 0x104;
    static constexpr int SysKeyUp = 0x105;

    // Flag bits.
    static constexpr quint32 AltDownFlag = 0x20;
    static constexpr quint32 KeyUpFlag = 0x80;

    quint32 vkCode = 0;
    quint32 flags = 0;
    bool controlDown = false;

    // The event as the Windows hook would report it, from what any platform knows of a key.
    static GuardKeyEvent of(quint32 vkCode, bool press, bool altDown, bool controlDown);
    // The message kind Windows would give it: keys pressed with Alt and without Control are
    // system keys.
    int kind() const;
};
