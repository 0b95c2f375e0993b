/*
 * Checks the resampler and the silence trimmer with synthetic sine tones. One test upsamples a
 * tone and measures its level at its own frequency and at the mirrored one; the other puts a tone
 * between stretches of zeros and checks how much is left after trimming. Both build their input
 * with the same generator, so expected levels and lengths are known in advance.
 */
#include "resampler.h"
#include "speechtrim.h"

#include <QTest>
#include <cmath>
#include <numbers>

namespace {

std::vector<qint16> tone(double frequency, int rate, int count, double amplitude = 10000)
{
    std::vector<qint16> samples(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        samples[size_t(i)]
            = qint16(std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * i / rate)));
    return samples;
}

// The amplitude of one frequency in the samples (a single-bin Fourier sum), edges left out.
double amplitudeAt(const QByteArray &bytes, double frequency, int rate)
{
    const auto *samples = reinterpret_cast<const qint16 *>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    const qsizetype edge = count / 10;
    double re = 0, im = 0;
    for (qsizetype i = edge; i < count - edge; ++i) {
        const double phase = 2 * std::numbers::pi * frequency * double(i) / rate;
        re += samples[i] * std::cos(phase);
        im += samples[i] * std::sin(phase);
    }
    // Summing against both cosine and sine makes the result independent of phase. A sine of
    // amplitude 10000 over N samples sums to about 5000 N, and the factor 2 / N brings that back
    // to 10000.
    return 2 * std::hypot(re, im) / double(count - 2 * edge);
}

} // namespace

class TestResampler : public QObject
{
    Q_OBJECT

private slots:
    // A tone keeps its pitch and level; the mirror image a crude doubling leaves near the old
    // rate's edge (a buzz over every word) stays far below it.
    void upsamplingKeepsToneWithoutImage_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<double>("frequency");
        QTest::newRow("speech engine's rate, low tone") << 22050 << 44100 << 440.0;
        QTest::newRow("speech engine's rate, high tone") << 22050 << 44100 << 4000.0;
        QTest::newRow("odd ratio") << 16000 << 44100 << 1000.0;
    }

    void upsamplingKeepsToneWithoutImage()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(double, frequency);
        // Half a second of input becomes 22050 output samples in each row, of which amplitudeAt
        // uses 17640, or 0.4 s. The tested tones and their mirrors fit whole cycles into that (440
        // Hz gives 176), so one does not leak into the other's reading.
        const int count = from / 2;
        const QByteArray out = Resampler(from, to).resample(tone(frequency, from, count));
        QCOMPARE(out.size() / 2, qsizetype(count) * to / from);
        const double level = amplitudeAt(out, frequency, to);
        QVERIFY2(std::abs(level - 10000) < 150, qPrintable(QString::number(level)));
        // For 440 Hz at 22050 Hz the mirror lies at 21610 Hz; the limit of 30 is about 50 dB below
        // the tone.
        const double image = amplitudeAt(out, from - frequency, to);
        QVERIFY2(image < 10000 * 0.003, qPrintable(QStringLiteral("image %1").arg(image)));
    }

    void silenceIsTrimmedAtBothEnds()
    {
        const int rate = 22050;
        std::vector<qint16> samples(size_t(rate / 2), 0);
        const std::vector<qint16> word = tone(300, rate, rate / 4);
        samples.insert(samples.end(), word.begin(), word.end());
        samples.resize(samples.size() + size_t(rate / 2), 0);
        // The word is 5512 samples between two stretches of 11025 zeros, and 5510 to 6062 may
        // remain. The tone's own first sample is zero, so trimming may take it too.
        trimSilence(samples, rate);
        // The word whole, with a few milliseconds to spare either side.
        QVERIFY2(samples.size() >= word.size() - 2 && samples.size() < word.size() + size_t(rate / 40),
            qPrintable(QString::number(samples.size())));
        // A constant level of 3 counts as silence, and input with nothing louder ends up empty.
        std::vector<qint16> quiet(1000, 3);
        trimSilence(quiet, rate);
        QVERIFY(quiet.empty());
    }
};

QTEST_GUILESS_MAIN(TestResampler)
#include "tst_resampler.moc"
