#include "speechengine.h"

#include "sounddecoder.h"
#include "speechtrim.h"

#include <windows.h>

#include <objbase.h>
#include <sapi.h>
#include <vector>

namespace {

// Where the speech API lists its voices (the value of sapi's SPCAT_VOICES).
const wchar_t VoicesCategory[] = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices";
// The speech API's format identifier for a WAVEFORMATEX description (SPDFID_WaveFormatEx).
const GUID WaveFormatExId
    = { 0xc31adbae, 0x527f, 0x4ff5, { 0xa2, 0x30, 0xf6, 0x2b, 0xb6, 0x1f, 0xf7, 0x0c } };

// A COM interface pointer released when it goes.
template<typename T> class ComPtr
{
public:
    ComPtr() = default;
    ~ComPtr()
    {
        if (m_p)
            m_p->Release();
    }
    ComPtr(const ComPtr &) = delete;
    ComPtr &operator=(const ComPtr &) = delete;
    T *operator->() const { return m_p; }
    T *get() const { return m_p; }
    T **put() { return &m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T *m_p = nullptr;
};

// COM for the calling thread for as long as this lives; a thread that has it already keeps it.
class ComScope
{
public:
    ComScope()
        : m_ok(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
    {
    }
    ~ComScope()
    {
        if (m_ok)
            CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

private:
    bool m_ok;
};

// The first voice of the language `tag` ("en-us", "pt-br", "cmn"), or none.
bool findVoice(const QString &tag, ISpObjectToken **token)
{
    QString name = tag;
    if (name == QLatin1String("cmn"))
        name = QStringLiteral("zh-CN");
    const LCID lcid = LocaleNameToLCID(reinterpret_cast<const wchar_t *>(name.utf16()), 0);
    if (lcid == 0)
        return false;
    ComPtr<ISpObjectTokenCategory> category;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
            reinterpret_cast<void **>(category.put())))
        || FAILED(category->SetId(VoicesCategory, FALSE)))
        return false;
    // Voices list their languages as hexadecimal identifiers: "Language=409" is American English.
    const QString wanted = QStringLiteral("Language=%1").arg(LANGIDFROMLCID(lcid), 0, 16);
    ComPtr<IEnumSpObjectTokens> tokens;
    if (FAILED(
            category->EnumTokens(reinterpret_cast<const wchar_t *>(wanted.utf16()), nullptr, tokens.put())))
        return false;
    ULONG count = 0;
    if (FAILED(tokens->GetCount(&count)) || count == 0)
        return false;
    return !token || SUCCEEDED(tokens->Next(1, token, nullptr));
}

} // namespace

class SpeechEngine::Private
{
public:
    std::unique_ptr<ComScope> com; // the speaking thread's, from the first word on
    ComPtr<ISpVoice> voice;
    QString voiceTag;
};

SpeechEngine::SpeechEngine(const QString &)
    : d(std::make_unique<Private>())
{
}

SpeechEngine::~SpeechEngine() = default;

bool SpeechEngine::isInstalled() const
{
    const ComScope com;
    ComPtr<ISpVoice> voice;
    return SUCCEEDED(CoCreateInstance(
        CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void **>(voice.put())));
}

bool SpeechEngine::hasVoice(const QString &voice) const
{
    const ComScope com;
    return findVoice(voice, nullptr);
}

QByteArray SpeechEngine::sayCharacter(const QString &voice, const QString &character)
{
    if (!d->com)
        d->com = std::make_unique<ComScope>();
    if (!d->voice
        && FAILED(CoCreateInstance(
            CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void **>(d->voice.put()))))
        return {};
    if (d->voiceTag != voice) {
        ComPtr<ISpObjectToken> token;
        if (!findVoice(voice, token.put()) || FAILED(d->voice->SetVoice(token.get())))
            return {};
        d->voiceTag = voice;
    }
    // The words go to memory, in the toy's own format, so nothing needs converting.
    ComPtr<IStream> memory;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, memory.put())))
        return {};
    WAVEFORMATEX format {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = SoundFormat::Channels;
    format.nSamplesPerSec = SoundFormat::SampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = SoundFormat::BytesPerFrame;
    format.nAvgBytesPerSec = SoundFormat::SampleRate * SoundFormat::BytesPerFrame;
    ComPtr<ISpStream> stream;
    if (FAILED(CoCreateInstance(
            CLSID_SpStream, nullptr, CLSCTX_ALL, IID_ISpStream, reinterpret_cast<void **>(stream.put())))
        || FAILED(stream->SetBaseStream(memory.get(), WaveFormatExId, &format))
        || FAILED(d->voice->SetOutput(stream.get(), TRUE)))
        return {};
    // <spell> says each character by its name: a letter's name, never a word it spells.
    const QString xml = QStringLiteral("<spell>%1</spell>").arg(character.toHtmlEscaped());
    const HRESULT spoken
        = d->voice->Speak(reinterpret_cast<const wchar_t *>(xml.utf16()), SPF_IS_XML, nullptr);
    d->voice->SetOutput(nullptr, TRUE);
    if (FAILED(spoken))
        return {};
    STATSTG stat {};
    HGLOBAL global = nullptr;
    if (FAILED(memory->Stat(&stat, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(memory.get(), &global)))
        return {};
    const auto *bytes = static_cast<const qint16 *>(GlobalLock(global));
    if (!bytes)
        return {};
    std::vector<qint16> samples(bytes, bytes + stat.cbSize.QuadPart / sizeof(qint16));
    GlobalUnlock(global);
    trimSilence(samples, SoundFormat::SampleRate);
    return QByteArray(
        reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * sizeof(qint16)));
}
