#pragma once
#include <QFont>

// The face every window of the toy is designed in, at `pixelSize` pixels: Tahoma where the
// system has it, otherwise the nearest plain sans face rather than a serif default.
QFont windowFont(int pixelSize, bool bold = false, bool underline = false);
