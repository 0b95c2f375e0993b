#include "resampler.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// Input samples each side of the output sample that the filter weighs. Sixteen keep the
// mirrored tones some 70 dB down at the cost of a few milliseconds for a spoken letter.
constexpr int HalfTaps = 16;
// Where the filter stops passing, as a share of the lower rate's highest tone: a little
// below it, so that the slope lies where speech has almost nothing.
constexpr double Passband = 0.9;
constexpr double KaiserBeta = 8.0;
// Ratios with more phases than this (rates without a large common divisor) use the nearest
// of this many.
constexpr int MaxPhases = 512;

double besselI0(double x)
{
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 40 && term > sum * 1e-12; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

} // namespace

Resampler::Resampler(int fromRate, int toRate)
{
    const int divisor = std::gcd(fromRate, toRate);
    m_up = toRate / divisor;
    m_down = fromRate / divisor;
    // Going down, the filter must also stop what the lower rate cannot hold, so it widens.
    const double scale = std::min(1.0, double(m_up) / m_down);
    const double cutoff = Passband * scale; // in cycles per two input samples
    const int half = int(std::ceil(HalfTaps / scale));
    m_taps = 2 * half;
    m_phases = std::min(m_up, MaxPhases);
    m_kernel.assign(size_t(m_phases + 1) * m_taps, 0.0f);
    for (int p = 0; p <= m_phases; ++p) {
        const double fraction = double(p) / m_phases;
        float *row = &m_kernel[size_t(p) * m_taps];
        double sum = 0.0;
        for (int j = 0; j < m_taps; ++j) {
            // Tap j weighs input sample (start - half + 1 + j); t is its distance from the output.
            const double t = fraction + half - 1 - j;
            const double x = cutoff * t;
            const double sinc = x == 0.0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double r = t / half;
            const double window = std::abs(r) >= 1.0
                ? 0.0
                : besselI0(KaiserBeta * std::sqrt(1.0 - r * r)) / besselI0(KaiserBeta);
            row[j] = float(cutoff * sinc * window);
            sum += row[j];
        }
        // Each phase passes a steady level unchanged, so no phase hums at the output rate.
        for (int j = 0; j < m_taps; ++j)
            row[j] = float(row[j] / sum);
    }
}

QByteArray Resampler::resample(const std::vector<qint16> &samples) const
{
    const qint64 count = qint64(samples.size()) * m_up / m_down;
    QByteArray out(count * qint64(sizeof(qint16)), Qt::Uninitialized);
    auto *target = reinterpret_cast<qint16 *>(out.data());
    const qint64 inputs = qint64(samples.size());
    const int half = m_taps / 2;
    for (qint64 n = 0; n < count; ++n) {
        const qint64 position = n * m_down;
        const qint64 start = position / m_up;
        const int phase = int(((position % m_up) * m_phases + m_up / 2) / m_up);
        const float *row = &m_kernel[size_t(phase) * m_taps];
        float sum = 0.0f;
        const qint64 first = start - half + 1;
        for (int j = 0; j < m_taps; ++j) {
            const qint64 k = first + j;
            if (k >= 0 && k < inputs)
                sum += row[j] * samples[size_t(k)];
        }
        target[n] = qint16(std::clamp(std::lround(sum), -32768L, 32767L));
    }
    return out;
}
