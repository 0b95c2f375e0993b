/*
 * Packs a key event into the hook's flag bits and derives the message kind back from them.
 */
#include "guardkeyevent.h"

GuardKeyEvent GuardKeyEvent::of(quint32 vkCode, bool press, bool altDown, bool controlDown)
{
    GuardKeyEvent event;
    event.vkCode = vkCode;
    event.controlDown = controlDown;
    event.flags = (altDown ? AltDownFlag : 0u) | (press ? 0u : KeyUpFlag);
    return event;
}

int GuardKeyEvent::kind() const
{
    const bool press = (flags & KeyUpFlag) == 0;
    // With Control up, flags 0x20 give SysKeyDown and 0xA0 SysKeyUp.
    const bool system = (flags & AltDownFlag) != 0 && !controlDown;
    return press ? (system ? SysKeyDown : KeyDown) : (system ? SysKeyUp : KeyUp);
}
