/*
 * Turns one X keysym into one Windows virtual-key number, with no state and no X calls, so the
 * answer depends on the argument alone. Runs of keysyms that are consecutive in both numberings
 * are shifted by arithmetic first; a switch then handles the single keys. Several keysyms may
 * share a result, so the mapping cannot be reversed.
 */
#include "x11virtualkey.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

quint32 virtualKeyFromKeysym(quint32 keysym)
{
    // Both cases of a letter give the same code, because a virtual key names the key and not the
    // character: XK_q and XK_Q are each 0x10 past their first letter, giving 0x51.
    if (keysym >= XK_a && keysym <= XK_z)
        return 0x41 + (keysym - XK_a);
    if (keysym >= XK_A && keysym <= XK_Z)
        return 0x41 + (keysym - XK_A);
    // Only the digits themselves match; a shifted symbol such as XK_exclam falls through to 0, so
    // pass the keysym of the unshifted level.
    if (keysym >= XK_0 && keysym <= XK_9)
        return 0x30 + (keysym - XK_0);
    // XK_F4 is 3 past XK_F1 and gives 0x73.
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return 0x70 + (keysym - XK_F1);
    // Keypad digits stay apart from the top row: XK_KP_7 gives 0x67, XK_7 gives 0x37. With Num
    // Lock off the same key sends XK_KP_Home, which the switch maps to 0x24.
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9)
        return 0x60 + (keysym - XK_KP_0);

    switch (keysym) {
    case XK_BackSpace:
        return 0x08;
    case XK_Tab:
    case XK_ISO_Left_Tab: // Tab with Shift
        return 0x09;
    case XK_Clear:
    case XK_KP_Begin:
        return 0x0C;
    case XK_Return:
    case XK_KP_Enter:
        return 0x0D;
    case XK_Pause:
        return 0x13;
    case XK_Caps_Lock:
        return 0x14;
    case XK_Escape:
        return 0x1B;
    case XK_space:
    case XK_KP_Space:
        return 0x20;
    case XK_Prior:
    case XK_KP_Prior:
        return 0x21;
    case XK_Next:
    case XK_KP_Next:
        return 0x22;
    case XK_End:
    case XK_KP_End:
        return 0x23;
    case XK_Home:
    case XK_KP_Home:
        return 0x24;
    case XK_Left:
    case XK_KP_Left:
        return 0x25;
    case XK_Up:
    case XK_KP_Up:
        return 0x26;
    case XK_Right:
    case XK_KP_Right:
        return 0x27;
    case XK_Down:
    case XK_KP_Down:
        return 0x28;
    case XK_Select:
        return 0x29;
    case XK_Execute:
        return 0x2B;
    case XK_Print:
    case XK_Sys_Req:
        return 0x2C;
    case XK_Insert:
    case XK_KP_Insert:
        return 0x2D;
    case XK_Delete:
    case XK_KP_Delete:
        return 0x2E;
    case XK_Help:
        return 0x2F;
    case XK_Super_L:
        return 0x5B;
    case XK_Super_R:
        return 0x5C;
    case XK_Menu:
        return 0x5D;
    case XF86XK_Sleep:
        return 0x5F;
    case XK_KP_Multiply:
        return 0x6A;
    case XK_KP_Add:
        return 0x6B;
    case XK_KP_Separator:
        return 0x6C;
    case XK_KP_Subtract:
        return 0x6D;
    case XK_KP_Decimal:
        return 0x6E;
    case XK_KP_Divide:
        return 0x6F;
    case XK_Num_Lock:
        return 0x90;
    case XK_Scroll_Lock:
        return 0x91;
    // The low-level hook tells the left and right modifier keys apart.
    case XK_Shift_L:
        return 0xA0;
    case XK_Shift_R:
        return 0xA1;
    case XK_Control_L:
        return 0xA2;
    case XK_Control_R:
        return 0xA3;
    case XK_Alt_L:
    // Many layouts send Meta for Alt while Shift is down; sharing the code keeps it the same key.
    case XK_Meta_L:
        return 0xA4;
    case XK_Alt_R:
    case XK_Meta_R:
    case XK_ISO_Level3_Shift: // AltGr
    case XK_Mode_switch:
        return 0xA5;
    case XF86XK_AudioMute:
        return 0xAD;
    case XF86XK_AudioLowerVolume:
        return 0xAE;
    case XF86XK_AudioRaiseVolume:
        return 0xAF;
    case XF86XK_AudioNext:
        return 0xB0;
    case XF86XK_AudioPrev:
        return 0xB1;
    case XF86XK_AudioStop:
        return 0xB2;
    case XF86XK_AudioPlay:
        return 0xB3;
    // Punctuation where a US keyboard has it.
    case XK_semicolon:
        return 0xBA;
    case XK_equal:
        return 0xBB;
    case XK_comma:
        return 0xBC;
    case XK_minus:
        return 0xBD;
    case XK_period:
        return 0xBE;
    case XK_slash:
        return 0xBF;
    case XK_grave:
        return 0xC0;
    case XK_bracketleft:
        return 0xDB;
    case XK_backslash:
        return 0xDC;
    case XK_bracketright:
        return 0xDD;
    case XK_apostrophe:
        return 0xDE;
    // XK_less can also be Shift+comma, which would come out here as 0xE2 instead of 0xBC.
    case XK_less: // the extra key of 102-key keyboards
        return 0xE2;
    default:
        return 0;
    }
}
