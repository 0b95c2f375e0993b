/*
 * Runs decodeSound over generated tones, shipped sound files and broken input, and measures the
 * PCM it returns. Each test writes or picks a file, decodes it, then reads the length in frames
 * and the loudest sample from the result. The generated files share one temporary folder and are
 * rewritten for each data row, so no test depends on another having run first.
 */
#include "sounddecoder.h"
#include "testwav.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

qint64 framesOf(const QByteArray &pcm)
{
    // Integer division drops a trailing partial frame, and empty PCM counts as zero frames.
    return pcm.size() / SoundFormat::BytesPerFrame;
}

int peakOf(const QByteArray &pcm)
{
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    int peak = 0;
    // Samples are widened to int before abs, since 32768, the magnitude of the lowest 16-bit
    // value, does not fit in a qint16.
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

} // namespace

// Every sound file becomes 16-bit mono at the stream's rate, whatever it was made with.
class TestSoundDecoder : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    void decodesToTheStreamFormat_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("seconds");
        QTest::newRow("mono at the stream's rate") << 44100 << 1 << 0.5;
        QTest::newRow("stereo at 48 kHz") << 48000 << 2 << 1.0;
        QTest::newRow("mono at 22.05 kHz") << 22050 << 1 << 0.25;
        QTest::newRow("four channels") << 44100 << 4 << 0.2;
    }

    void decodesToTheStreamFormat()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(double, seconds);
        const QString path = dir.filePath(QStringLiteral("tone.wav"));
        QVERIFY(writeToneWav(path, rate, channels, seconds, 440, 10000));

        const QByteArray pcm = decodeSound(path);
        // A file cannot hold half a frame: 0.25 s at 22050 Hz is 5512.5 frames, so the length may
        // be off by a frame or two after conversion.
        QVERIFY(qAbs(framesOf(pcm) - qint64(seconds * SoundFormat::SampleRate)) <= 2);
        // The same tone on every channel comes out as that tone, not louder nor softer.
        QVERIFY2(qAbs(peakOf(pcm) - 10000) < 150, qPrintable(QString::number(peakOf(pcm))));
    }

    void decodesTheShippedSounds_data()
    {
        QTest::addColumn<QString>("name");
        for (int n = 1; n <= 8; ++n)
            QTest::newRow(qPrintable(QStringLiteral("sound%1").arg(n)))
                << QStringLiteral("sound%1.mp3").arg(n);
        QTest::newRow("click") << QStringLiteral("click.wav");
    }

    void decodesTheShippedSounds()
    {
        QFETCH(QString, name);
        const QString folder = qEnvironmentVariable("PLIMZY_BIN_DIR");
        // An unset variable fails the test instead of skipping it.
        QVERIFY(!folder.isEmpty());
        const QByteArray pcm = decodeSound(folder + QLatin1Char('/') + name);
        // Toy noises: a tenth of a second to one second, clearly audible.
        QVERIFY2(framesOf(pcm) > SoundFormat::SampleRate / 20 && framesOf(pcm) < SoundFormat::SampleRate,
            qPrintable(QString::number(framesOf(pcm))));
        QVERIFY2(peakOf(pcm) > 3000, qPrintable(QString::number(peakOf(pcm))));
    }

    void longSoundsAreCut()
    {
        const QString path = dir.filePath(QStringLiteral("long.wav"));
        QVERIFY(writeToneWav(path, 8000, 1, SoundFormat::MaxSeconds + 5, 440, 1000));
        const qint64 frames = framesOf(decodeSound(path));
        // One input frame at 8000 Hz lasts about 5.5 frames at 44100 Hz, so a tolerance of 6 lets
        // the cut land one input frame off.
        QVERIFY2(qAbs(frames - qint64(SoundFormat::MaxSeconds) * SoundFormat::SampleRate) <= 6,
            qPrintable(QString::number(frames)));
    }

    void unreadableFilesGiveNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("this is not a sound\n").repeated(50);
        // The explicit length of 16 keeps the zero bytes inside the header; without it the array
        // would end at the first of them, after five bytes.
        QTest::newRow("cut-off wav header") << QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
        QTest::newRow("binary junk") << QByteArray::fromHex("00112233445566778899aabbccddee01").repeated(300);
    }

    void unreadableFilesGiveNothing()
    {
        QFETCH(QByteArray, content);
        const QString path = dir.filePath(QStringLiteral("broken.mp3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing flushes the content to disk before decodeSound opens the same path.
        file.close();
        QCOMPARE(decodeSound(path).size(), 0);
    }

    void missingFileGivesNothing()
    {
        QCOMPARE(decodeSound(dir.filePath(QStringLiteral("nowhere.mp3"))).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSoundDecoder)
#include "tst_sounddecoder.moc"
