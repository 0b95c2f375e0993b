#pragma once
#include <QByteArray>
#include <QString>

// Turns a sound file (MP3, WAV and the other formats libsndfile reads) into the one sample
// format the toy plays: 16-bit mono at 44100 Hz, the native layout of its audio stream, so a
// press only hands bytes over and never converts anything. Mono is what a toy's noises need,
// and it halves what the decoded sounds hold; the sound server plays it on every speaker.
namespace SoundFormat {
inline constexpr int SampleRate = 44100;
inline constexpr int Channels = 1;
inline constexpr int BytesPerFrame = Channels * 2;
// Longer files are cut to this: every sound stays in memory for the whole run.
inline constexpr int MaxSeconds = 60;
}

// The samples of the file at path; empty when it cannot be opened or decoded.
QByteArray decodeSound(const QString &path);
