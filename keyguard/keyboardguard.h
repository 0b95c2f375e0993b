#pragma once
#include "keyboardhook.h"

// The rule of the system-key guard, the same on every platform: while the toy runs, the keys
// that would take a child out of the play window (the Windows keys, Ctrl+Esc, Alt+Tab,
// Alt+Esc) are swallowed, key down and key up alike; everything else is passed on unchanged.
// Only events with code 0 are acted on. Returns 1 for a swallowed event, otherwise what
// next(code, kind, event) returns. Install it with KeyboardHook::install(window, KeyboardGuard).
qintptr KeyboardGuard(int code, int kind, const GuardKeyEvent &event, const KeyboardHook::Next &next);
