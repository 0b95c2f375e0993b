#include "sounddecoder.h"

#include "regularfile.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <windows.h>

#include <mmreg.h>
#include <msacm.h>

// Windows decodes with what every Windows has: WAV files of plain PCM are read here, and
// MP3 goes through the system's audio compression manager (ACM), whose MPEG Layer-3 codec
// ships with Windows (and with Wine, as winemp3.acm). No decoder of our own to keep safe
// from hostile files, and none to ship.

namespace {

// Sound files are short; anything larger is not one of ours and is not read whole.
constexpr qint64 MaxFileSize = 32 * 1024 * 1024;

struct Pcm
{
    int rate = 0;
    int channels = 0;
    std::vector<qint16> samples; // interleaved
};

// The format and samples of a RIFF WAVE file of 16-bit or 8-bit PCM.
std::optional<Pcm> readWave(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    int bits = 0;
    Pcm pcm;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype data = at + 8;
        const qsizetype length = qsizetype(std::min<qint64>(size, file.size() - data));
        if (id == "fmt " && length >= 16) {
            if (qFromLittleEndian<quint16>(bytes + data) != WAVE_FORMAT_PCM)
                return std::nullopt;
            pcm.channels = qFromLittleEndian<quint16>(bytes + data + 2);
            pcm.rate = int(qFromLittleEndian<quint32>(bytes + data + 4));
            bits = qFromLittleEndian<quint16>(bytes + data + 14);
            haveFormat = (bits == 8 || bits == 16) && pcm.channels > 0 && pcm.rate > 0;
        } else if (id == "data" && haveFormat) {
            const int width = bits / 8;
            pcm.samples.reserve(size_t(length / width));
            for (qsizetype i = 0; i + width <= length; i += width) {
                const uchar *sample = bytes + data + i;
                pcm.samples.push_back(
                    bits == 16 ? qFromLittleEndian<qint16>(sample) : qint16((int(sample[0]) - 128) * 256));
            }
            return pcm;
        }
        at = data + qsizetype(size) + (size & 1); // chunks are padded to even sizes
    }
    return std::nullopt;
}

// The parameters of an MPEG audio Layer III frame header, as ACM's codec wants them.
struct Mp3Stream
{
    qsizetype start = 0; // where the first frame begins
    int rate = 0;
    int channels = 0;
    int bitrate = 0; // bits per second
    int frameSize = 0; // bytes of the first frame, without padding
};

std::optional<Mp3Stream> findMp3(const QByteArray &file)
{
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    qsizetype at = 0;
    // An ID3v2 tag in front: its size is 4 bytes of 7 bits each, after a 10-byte header.
    if (file.size() >= 10 && file.startsWith("ID3")) {
        at = 10
            + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7
                | (bytes[9] & 0x7F));
        if (bytes[5] & 0x10)
            at += 10; // a footer
    }
    static const int bitrates[2][15] = {
        { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 }, // MPEG-1
        { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 }, // MPEG-2 and 2.5
    };
    static const int rates[3] = { 44100, 48000, 32000 };
    for (; at + 4 <= file.size(); ++at) {
        if (bytes[at] != 0xFF || (bytes[at + 1] & 0xE0) != 0xE0)
            continue;
        const int version = (bytes[at + 1] >> 3) & 3; // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const int layer = (bytes[at + 1] >> 1) & 3; // 1: Layer III
        const int bitrateIndex = bytes[at + 2] >> 4;
        const int rateIndex = (bytes[at + 2] >> 2) & 3;
        if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
            continue;
        Mp3Stream stream;
        stream.start = at;
        stream.rate = rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
        stream.bitrate = bitrates[version == 3 ? 0 : 1][bitrateIndex] * 1000;
        stream.frameSize = (version == 3 ? 144 : 72) * stream.bitrate / stream.rate;
        // A real stream has the next frame right behind this one; two bytes that only look
        // like a header do not.
        const qsizetype next = at + stream.frameSize + ((bytes[at + 2] >> 1) & 1);
        if (next + 2 <= file.size() && (bytes[next] != 0xFF || (bytes[next + 1] & 0xE0) != 0xE0))
            continue;
        stream.channels = (bytes[at + 3] >> 6) == 3 ? 1 : 2;
        return stream;
    }
    return std::nullopt;
}

struct AcmStream
{
    HACMSTREAM handle = nullptr;
    ~AcmStream()
    {
        if (handle)
            acmStreamClose(handle, 0);
    }
};

// The MP3 stream decoded to 16-bit PCM at its own rate and channels, by the system's codec.
std::optional<Pcm> decodeMp3(const QByteArray &file, const Mp3Stream &stream)
{
    MPEGLAYER3WAVEFORMAT mp3 {};
    mp3.wfx.wFormatTag = WAVE_FORMAT_MPEGLAYER3;
    mp3.wfx.nChannels = WORD(stream.channels);
    mp3.wfx.nSamplesPerSec = DWORD(stream.rate);
    mp3.wfx.nAvgBytesPerSec = DWORD(stream.bitrate / 8);
    mp3.wfx.nBlockAlign = 1;
    mp3.wfx.cbSize = MPEGLAYER3_WFX_EXTRA_BYTES;
    mp3.wID = MPEGLAYER3_ID_MPEG;
    mp3.fdwFlags = MPEGLAYER3_FLAG_PADDING_ISO;
    mp3.nBlockSize = WORD(stream.frameSize);
    mp3.nFramesPerBlock = 1;
    mp3.nCodecDelay = 0;

    WAVEFORMATEX pcmFormat {};
    pcmFormat.wFormatTag = WAVE_FORMAT_PCM;
    pcmFormat.nChannels = WORD(stream.channels);
    pcmFormat.nSamplesPerSec = DWORD(stream.rate);
    pcmFormat.wBitsPerSample = 16;
    pcmFormat.nBlockAlign = WORD(stream.channels * 2);
    pcmFormat.nAvgBytesPerSec = DWORD(stream.rate) * pcmFormat.nBlockAlign;

    AcmStream acm;
    if (acmStreamOpen(&acm.handle, nullptr, &mp3.wfx, &pcmFormat, nullptr, 0, 0, ACM_STREAMOPENF_NONREALTIME)
        != MMSYSERR_NOERROR)
        return std::nullopt;

    constexpr DWORD chunk = 16384;
    DWORD outSize = 0;
    if (acmStreamSize(acm.handle, chunk, &outSize, ACM_STREAMSIZEF_SOURCE) != MMSYSERR_NOERROR
        || outSize == 0)
        return std::nullopt;
    std::vector<BYTE> in(chunk);
    std::vector<BYTE> out(outSize);
    QByteArray decoded;
    const qint64 maxBytes = qint64(stream.rate) * pcmFormat.nBlockAlign * SoundFormat::MaxSeconds;
    qsizetype at = stream.start;
    DWORD pending = 0; // bytes left over in `in` from the last call
    DWORD flags = ACM_STREAMCONVERTF_START | ACM_STREAMCONVERTF_BLOCKALIGN;
    for (bool last = false; !last && decoded.size() < maxBytes;) {
        const qsizetype take = std::min<qsizetype>(chunk - pending, file.size() - at);
        std::copy_n(file.constData() + at, take, in.data() + pending);
        at += take;
        pending += DWORD(take);
        last = at >= file.size();
        if (last)
            flags = (flags & ~DWORD(ACM_STREAMCONVERTF_BLOCKALIGN)) | ACM_STREAMCONVERTF_END;

        ACMSTREAMHEADER header {};
        header.cbStruct = sizeof header;
        header.pbSrc = in.data();
        header.cbSrcLength = pending;
        header.pbDst = out.data();
        header.cbDstLength = DWORD(out.size());
        if (acmStreamPrepareHeader(acm.handle, &header, 0) != MMSYSERR_NOERROR)
            return std::nullopt;
        const MMRESULT converted = acmStreamConvert(acm.handle, &header, flags);
        acmStreamUnprepareHeader(acm.handle, &header, 0);
        if (converted != MMSYSERR_NOERROR)
            return std::nullopt;
        flags &= ~DWORD(ACM_STREAMCONVERTF_START);
        decoded.append(reinterpret_cast<const char *>(out.data()), qsizetype(header.cbDstLengthUsed));
        // What the codec did not take yet goes to the front for the next call.
        const DWORD used = std::min(header.cbSrcLengthUsed, pending);
        std::copy(in.begin() + used, in.begin() + pending, in.begin());
        pending -= used;
        if (used == 0 && header.cbDstLengthUsed == 0 && pending == chunk)
            break; // the codec takes nothing more: a broken stream
    }
    Pcm pcm;
    pcm.rate = stream.rate;
    pcm.channels = stream.channels;
    pcm.samples.resize(size_t(decoded.size() / 2));
    std::copy_n(
        reinterpret_cast<const qint16 *>(decoded.constData()), pcm.samples.size(), pcm.samples.data());
    return pcm;
}

// The samples in the toy's one format: mono, at its rate (by linear interpolation, plenty for
// short toy noises, done once per file), at most MaxSeconds long.
QByteArray toOutputFormat(const Pcm &pcm)
{
    const size_t maxFrames = size_t(pcm.rate) * SoundFormat::MaxSeconds;
    const size_t inFrames = std::min(pcm.samples.size() / size_t(pcm.channels), maxFrames);
    if (inFrames == 0)
        return {};
    std::vector<float> mono(inFrames);
    for (size_t f = 0; f < inFrames; ++f) {
        float sum = 0;
        for (int c = 0; c < pcm.channels; ++c)
            sum += pcm.samples[f * size_t(pcm.channels) + size_t(c)];
        mono[f] = sum / float(pcm.channels);
    }
    const double step = double(pcm.rate) / SoundFormat::SampleRate;
    const auto outFrames = size_t(std::floor(double(inFrames - 1) / step)) + 1;
    QByteArray out(qsizetype(outFrames * SoundFormat::BytesPerFrame), Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(out.data());
    for (size_t f = 0; f < outFrames; ++f) {
        const double at = double(f) * step;
        const auto left = std::min(size_t(at), inFrames - 1);
        const auto right = std::min(left + 1, inFrames - 1);
        const auto weight = float(at - double(left));
        samples[f] = qint16(
            std::lround(std::clamp(mono[left] * (1 - weight) + mono[right] * weight, -32768.0f, 32767.0f)));
    }
    return out;
}

} // namespace

QByteArray decodeSound(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path) || file.size() > MaxFileSize)
        return {};
    const QByteArray bytes = file.readAll();
    std::optional<Pcm> pcm = readWave(bytes);
    if (!pcm && !bytes.startsWith("RIFF")) {
        if (const std::optional<Mp3Stream> stream = findMp3(bytes))
            pcm = decodeMp3(bytes, *stream);
    }
    return pcm ? toOutputFormat(*pcm) : QByteArray();
}
