#pragma once
#include <QtGlobal>

// The Windows virtual-key code of an X keysym, as a US keyboard would give it to the Windows
// low-level keyboard hook (left and right modifier keys apart); 0 for keys it has no code for.
quint32 virtualKeyFromKeysym(quint32 keysym);
