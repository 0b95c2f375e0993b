#pragma once
#include <QString>

// A small reversible byte scrambler for values kept in the settings, so that a download
// address is not stored as plain text. It hides, it does not protect.

// The three constants are fixed for good: changing any of them makes every stored value
// unreadable. K0 is the key every caller passes; M and A drive the key from byte to byte.
inline constexpr quint16 K0 = 0x6C1D;
inline constexpr quint16 ScrambleMultiplier = 0x9E35;
inline constexpr quint16 ScrambleAddend = 0x2B5F;

// The UTF-8 bytes of `text`, scrambled, as upper-case hexadecimal digits (two per byte).
QString ScrambleText(const QString &text, quint16 key);

// The reverse of ScrambleText. Case does not matter; a trailing odd digit is ignored; a pair
// that is not hexadecimal makes the whole result empty.
QString UnscrambleText(const QString &hex, quint16 key);
