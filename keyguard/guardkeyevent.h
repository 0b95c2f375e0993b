#pragma once
#include <QtGlobal>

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
};
