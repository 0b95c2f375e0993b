/*
 * Finds the outermost loud samples, widens that span by a small margin and erases the rest in
 * place; quiet inside the word stays.
 */
#include "speechtrim.h"

#include <algorithm>
#include <cstdlib>

namespace {

// About -50 dB below full scale: quieter than any sound of a word, louder than the engine's
// near-silence.
constexpr int Threshold = 100;
constexpr int KeepBeforeMs = 2;
constexpr int KeepAfterMs = 15;

} // namespace

void trimSilence(std::vector<qint16> &samples, int sampleRate)
{
    const auto loud = [](qint16 sample) { return std::abs(int(sample)) >= Threshold; };
    size_t first = 0;
    while (first < samples.size() && !loud(samples[first]))
        ++first;
    if (first == samples.size()) {
        samples.clear();
        return;
    }
    size_t last = samples.size();
    // Needs no bounds check: the sample at first is loud and stops it.
    while (!loud(samples[last - 1]))
        --last;
    // At 22050 Hz this keeps 44 samples before and 330 after, rounded down.
    const size_t before = size_t(sampleRate) * KeepBeforeMs / 1000;
    const size_t after = size_t(sampleRate) * KeepAfterMs / 1000;
    const size_t begin = first > before ? first - before : 0;
    const size_t end = std::min(samples.size(), last + after);
    // The tail goes first: cutting the front would shift the index end.
    samples.erase(samples.begin() + qsizetype(end), samples.end());
    samples.erase(samples.begin(), samples.begin() + qsizetype(begin));
}
