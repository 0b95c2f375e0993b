/*
 * Decodes a sound file through libsndfile into the 16-bit mono samples the toy plays. The
 * callbacks at the top let the library read from an open QFile; decodeSound then averages the
 * channels to mono floats, resamples them to SoundFormat::SampleRate and rounds to integers. A
 * failure along the way, or a file without frames, gives an empty array.
 */
#include "sounddecoder.h"

#include "regularfile.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <sndfile.h>
#include <vector>

namespace {

// libsndfile reads through the QFile, so file names need no conversion on any system.
sf_count_t fileLength(void *file)
{
    return static_cast<QFile *>(file)->size();
}

sf_count_t fileSeek(sf_count_t offset, int whence, void *data)
{
    auto *file = static_cast<QFile *>(data);
    qint64 target = offset;
    if (whence == SEEK_CUR)
        target += file->pos();
    else if (whence == SEEK_END)
        target += file->size();
    return file->seek(target) ? file->pos() : -1;
}

sf_count_t fileRead(void *buffer, sf_count_t count, void *file)
{
    // QFile reports an error as -1; libsndfile gets 0 instead, which it takes as the end of the
    // data.
    return std::max<qint64>(0, static_cast<QFile *>(file)->read(static_cast<char *>(buffer), count));
}

sf_count_t fileWrite(const void *, sf_count_t, void *)
{
    return 0;
}

sf_count_t fileTell(void *file)
{
    return static_cast<QFile *>(file)->pos();
}

// Mono frames of the file at its own rate, as floats in -1 .. 1.
std::vector<float> readMono(SNDFILE *sound, const SF_INFO &info)
{
    // Widened before multiplying, so a high rate cannot overflow int. At 44100 Hz the limit is
    // 2646000 frames.
    const sf_count_t maxFrames = sf_count_t(info.samplerate) * SoundFormat::MaxSeconds;
    std::vector<float> mono;
    std::vector<float> chunk(4096 * size_t(info.channels));
    for (sf_count_t total = 0; total < maxFrames;) {
        const sf_count_t frames
            = sf_readf_float(sound, chunk.data(), std::min<sf_count_t>(4096, maxFrames - total));
        if (frames <= 0)
            break;
        for (sf_count_t f = 0; f < frames; ++f) {
            const float *frame = chunk.data() + f * info.channels;
            float sum = 0;
            for (int c = 0; c < info.channels; ++c)
                sum += frame[c];
            mono.push_back(sum / float(info.channels));
        }
        total += frames;
    }
    return mono;
}

qint16 toSample(float value)
{
    // Clamped first, since a decoded peak above 1 would otherwise wrap round to a negative sample.
    return qint16(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

QByteArray decodeSound(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    SF_VIRTUAL_IO io { fileLength, fileSeek, fileRead, fileWrite, fileTell };
    SF_INFO info {};
    SNDFILE *sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sound)
        return {};
    std::vector<float> mono;
    if (info.channels > 0 && info.samplerate > 0)
        mono = readMono(sound, info);
    // Closed while file is still alive, as the callbacks use it.
    sf_close(sound);
    if (mono.empty())
        return {};

    // Files at another rate are brought to ours by linear interpolation: plenty for short
    // toy noises, and it happens once per file.
    const size_t inFrames = mono.size();
    const double step = double(info.samplerate) / SoundFormat::SampleRate;
    // Three frames at 22050 Hz give step 0.5 and floor(2 / 0.5) + 1 = 5 frames, read at 0, 0.5, 1,
    // 1.5 and 2. The empty check above keeps inFrames - 1 from wrapping.
    const auto outFrames = size_t(std::floor((inFrames - 1) / step)) + 1;
    QByteArray pcm(qsizetype(outFrames * SoundFormat::BytesPerFrame), Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = f * step;
        const auto left = std::min(size_t(at), inFrames - 1);
        // At the last frame there is no right neighbour, so it is blended with itself.
        const auto right = std::min(left + 1, inFrames - 1);
        const auto weight = float(at - double(left));
        out[f] = toSample(mono[left] * (1 - weight) + mono[right] * weight);
    }
    return pcm;
}
