#include "speechengine.h"

#include "resampler.h"
#include "sounddecoder.h"
#include "speechtrim.h"

#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <vector>

namespace {

// eSpeak NG's voices for the language tags the toy uses: the voice's name, its dictionary
// and its language file under lang/ (both must be there for the voice to speak).
struct Voice
{
    const char *tag;
    const char *dictionary;
    const char *file;
};
constexpr std::array Voices { Voice { "en-us", "en", "gmw/en-US" }, Voice { "en", "en", "gmw/en" },
    Voice { "de", "de", "gmw/de" }, Voice { "es", "es", "roa/es" }, Voice { "fr", "fr", "roa/fr" },
    Voice { "pt-br", "pt", "roa/pt-BR" }, Voice { "ru", "ru", "zle/ru" }, Voice { "tr", "tr", "trk/tr" },
    Voice { "el", "el", "grk/el" }, Voice { "ar", "ar", "sem/ar" }, Voice { "he", "he", "sem/he" },
    Voice { "hy", "hy", "ine/hy" }, Voice { "ka", "ka", "ccs/ka" }, Voice { "hi", "hi", "inc/hi" },
    Voice { "bn", "bn", "inc/bn" }, Voice { "th", "th", "tai/th" }, Voice { "ko", "ko", "ko" },
    Voice { "ja", "ja", "jpx/ja" }, Voice { "cmn", "cmn", "sit/cmn" }, Voice { "it", "it", "roa/it" },
    Voice { "nl", "nl", "gmw/nl" }, Voice { "pl", "pl", "zlw/pl" }, Voice { "pt", "pt", "roa/pt" },
    Voice { "sv", "sv", "gmq/sv" }, Voice { "nb", "no", "gmq/nb" }, Voice { "da", "da", "gmq/da" },
    Voice { "fi", "fi", "urj/fi" }, Voice { "cs", "cs", "zlw/cs" }, Voice { "sk", "sk", "zlw/sk" },
    Voice { "uk", "uk", "zle/uk" }, Voice { "hu", "hu", "urj/hu" }, Voice { "ro", "ro", "roa/ro" },
    Voice { "bg", "bg", "zls/bg" }, Voice { "hr", "hr", "zls/hr" }, Voice { "ca", "ca", "roa/ca" },
    Voice { "id", "id", "poz/id" }, Voice { "vi", "vi", "aav/vi" } };

const Voice *findVoice(const QString &tag)
{
    for (const Voice &voice : Voices)
        if (tag == QLatin1String(voice.tag))
            return &voice;
    return nullptr;
}

// A little slower than the engine's everyday pace: a letter said to a toddler, not read out.
constexpr int WordsPerMinute = 150;

// The data folder, looked for where eSpeak NG itself looks, in its order; it is then handed
// to the engine, so the files checked are the files it uses.
QString locateData()
{
    const auto folderIn = [](const QString &path, bool itself) -> QString {
        if (path.isEmpty())
            return {};
        if (const QString inner = path + QStringLiteral("/espeak-ng-data"); QFileInfo(inner).isDir())
            return inner;
        return itself && QFileInfo(path).isDir() ? path : QString();
    };
    for (const QString &found :
        { folderIn(qEnvironmentVariable("ESPEAK_DATA_PATH"), true), folderIn(QDir::homePath(), false) })
        if (!found.isEmpty())
            return found;
    return QStringLiteral(PLIMZY_ESPEAK_DATA);
}

int collect(short *samples, int count, espeak_EVENT *events)
{
    auto *target = static_cast<std::vector<qint16> *>(events->user_data);
    if (samples && target)
        target->insert(target->end(), samples, samples + count);
    return 0; // go on
}

// eSpeak NG keeps its state in the process, and its shutdown can deadlock with the helper thread
// it starts (1.51 does, at random): it is started once per process, by the first engine that
// speaks, and left to end with the process. This is that one start, as the library itself has it.
enum class EngineStart { NotYet, Started, Failed };

struct ProcessEngine
{
    EngineStart start = EngineStart::NotYet;
    QString voice; // the voice it is set to
};

ProcessEngine &processEngine()
{
    static ProcessEngine engine;
    return engine;
}

} // namespace

class SpeechEngine::Private
{
public:
    QString data;
    std::unique_ptr<Resampler> resampler;

    bool start();
};

SpeechEngine::SpeechEngine(const QString &dataFolder)
    : d(std::make_unique<Private>())
{
    d->data = dataFolder.isEmpty() ? locateData() : dataFolder;
}

SpeechEngine::~SpeechEngine() = default;

bool SpeechEngine::isInstalled() const
{
    const QDir data(d->data);
    for (const char *file : { "phontab", "phonindex", "phondata", "intonations" })
        if (!QFileInfo(data.filePath(QLatin1String(file))).isFile())
            return false;
    return true;
}

bool SpeechEngine::hasVoice(const QString &voice) const
{
    const Voice *known = findVoice(voice);
    if (!known || !isInstalled())
        return false;
    const QDir data(d->data);
    return QFileInfo(data.filePath(QLatin1String(known->dictionary) + QStringLiteral("_dict"))).isFile()
        && QFileInfo(data.filePath(QStringLiteral("lang/") + QLatin1String(known->file))).isFile();
}

bool SpeechEngine::Private::start()
{
    EngineStart &state = processEngine().start;
    if (state == EngineStart::NotYet) {
        state = EngineStart::Failed;
        // The library's own start-up ends the process when its data is missing; this one reports.
        const QByteArray path = QFile::encodeName(data);
        espeak_ng_InitializePath(path.constData());
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status == ENS_OK && espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK) {
            espeak_SetSynthCallback(collect);
            state = EngineStart::Started;
        }
    }
    if (state != EngineStart::Started)
        return false;
    if (!resampler)
        resampler = std::make_unique<Resampler>(espeak_ng_GetSampleRate(), SoundFormat::SampleRate);
    return true;
}

QByteArray SpeechEngine::sayCharacter(const QString &voice, const QString &character)
{
    if (!hasVoice(voice) || !d->start())
        return {};
    if (QString &current = processEngine().voice; current != voice) {
        if (espeak_ng_SetVoiceByName(findVoice(voice)->tag) != ENS_OK)
            return {};
        current = voice;
    }
    espeak_ng_SetParameter(espeakRATE, WordsPerMinute, 0);
    // Said as characters: a letter's name, a digit's number, never a word it happens to spell.
    // Except where this engine's character mode first names the script in English ("Hebrew
    // alef", "Japanese letter 30AB"): a lone Hebrew letter, kana or jamo said as text is
    // already its name or its syllable.
    const QChar::Script script = QChar::script(character.toUcs4().value(0));
    const bool asText = script == QChar::Script_Hebrew || script == QChar::Script_Hangul
        || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
    const QByteArray ssml
        = (asText ? QStringLiteral("<speak>%1</speak>")
                  : QStringLiteral("<speak><say-as interpret-as=\"characters\">%1</say-as></speak>"))
              .arg(character.toHtmlEscaped())
              .toUtf8();
    std::vector<qint16> samples;
    const espeak_ng_STATUS status = espeak_ng_Synthesize(ssml.constData(), size_t(ssml.size()) + 1, 0,
        POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakSSML, nullptr, &samples);
    if (status != ENS_OK)
        return {};
    trimSilence(samples, espeak_ng_GetSampleRate());
    if (samples.empty())
        return {};
    return d->resampler->resample(samples);
}
