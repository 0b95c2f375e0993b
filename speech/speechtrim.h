#pragma once
#include <QtGlobal>
#include <vector>

// Cuts the silence a speech engine leaves before and after a word: a letter must be heard
// the moment it is played, and a pause after it would only be cut by the next key anyway.
// A few milliseconds stay at either end, so the word's first and last breath are kept whole.
void trimSilence(std::vector<qint16> &samples, int sampleRate);
