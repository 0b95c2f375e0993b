#pragma once
#include <QByteArray>
#include <vector>

// Changes the sample rate of 16-bit mono sound with a windowed-sinc filter: a speech engine
// speaks at its own rate, the toy's stream plays at another. Repeating or averaging samples
// instead would leave a buzz of mirrored high tones over every word.
class Resampler
{
public:
    Resampler(int fromRate, int toRate);

    // The samples at toRate, as the bytes of native-endian 16-bit samples.
    QByteArray resample(const std::vector<qint16> &samples) const;

private:
    int m_up = 1; // output samples per m_down input samples
    int m_down = 1;
    int m_taps = 0; // filter length, in input samples
    int m_phases = 0;
    // m_phases + 1 rows of m_taps coefficients: row p filters an output sample that lies p /
    // m_phases of an input sample after the input sample it starts from.
    std::vector<float> m_kernel;
};
