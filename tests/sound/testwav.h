#pragma once
#include <QFile>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <numbers>

// Writes a WAV file of 16-bit samples holding a steady sine tone on every channel; the
// tests make the sounds they need instead of relying on the shipped ones' shapes.
inline bool writeToneWav(
    const QString &path, int rate, int channels, double seconds, double frequency, int amplitude)
{
    const auto frames = qint64(std::llround(seconds * rate));
    QByteArray samples;
    samples.reserve(frames * channels * 2);
    for (qint64 f = 0; f < frames; ++f) {
        const auto value
            = qint16(std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * f / rate)));
        for (int c = 0; c < channels; ++c) {
            const qint16 le = qToLittleEndian(value);
            samples.append(reinterpret_cast<const char *>(&le), 2);
        }
    }
    auto u32 = [](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char *>(&le), 4);
    };
    auto u16 = [](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        return QByteArray(reinterpret_cast<const char *>(&le), 2);
    };
    QByteArray wav = "RIFF" + u32(quint32(36 + samples.size())) + "WAVEfmt " + u32(16) + u16(1)
        + u16(quint16(channels)) + u32(quint32(rate)) + u32(quint32(rate * channels * 2))
        + u16(quint16(channels * 2)) + u16(16) + "data" + u32(quint32(samples.size())) + samples;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(wav) == wav.size();
}
