#include "lettervoices.h"

#include "apptranslations.h"

#include <QChar>
#include <array>

namespace {

// Each language the toy's texts are translated into (by its translation's name), the voice
// that speaks it, the scripts its keyboards type and the letters a child of it meets first:
// for a Latin keyboard the letters it has beyond a to z, for another script its whole
// alphabet. Chinese keyboards type Latin letters (pinyin), which Chinese children learn by
// their Mandarin names, and in Taiwan the zhuyin symbols children there learn first; characters
// come only through an input method, said by the same voice. The Korean keyboard types the
// jamo, the Japanese one kana.
struct Language
{
    const char *translation;
    const char *voice;
    std::array<QChar::Script, 2> scripts;
    const char *letters;
};
constexpr QChar::Script Latin = QChar::Script_Latin;
constexpr QChar::Script None = QChar::Script_Unknown;
constexpr std::array Languages { Language { "ar", "ar", { QChar::Script_Arabic, None },
                                     "ابتثجحخدذرزسشصضطظعغفقكلمنهوي" },
    Language { "bg", "bg", { QChar::Script_Cyrillic, None }, "абвгдежзийклмнопрстуфхцчшщъьюя" },
    Language { "ca", "ca", { Latin, None }, "çàèéíòóú" },
    Language { "cs", "cs", { Latin, None }, "áčďéěíňóřšťúůýž" },
    Language { "da", "da", { Latin, None }, "æøå" }, Language { "de", "de", { Latin, None }, "äöüß" },
    Language { "el", "el", { QChar::Script_Greek, None }, "αβγδεζηθικλμνξοπρστυφχψω" },
    Language { "es", "es", { Latin, None }, "ñ" }, Language { "fi", "fi", { Latin, None }, "äöå" },
    Language { "fr", "fr", { Latin, None }, "éèàçù" },
    Language { "he", "he", { QChar::Script_Hebrew, None }, "אבגדהוזחטיכלמנסעפצקרשת" },
    Language {
        "hi", "hi", { QChar::Script_Devanagari, None }, "अआइईउऊएऐओऔकखगघङचछजझञटठडढणतथदधनपफबभमयरलवशषसह" },
    Language { "hr", "hr", { Latin, None }, "čćđšž" }, Language { "hu", "hu", { Latin, None }, "áéíóöőúüű" },
    Language { "id", "id", { Latin, None }, "" }, Language { "it", "it", { Latin, None }, "àèéìòù" },
    Language { "ja", "ja", { QChar::Script_Hiragana, QChar::Script_Katakana },
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん" },
    Language {
        "ko", "ko", { QChar::Script_Hangul, None }, "ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎㅏㅑㅓㅕㅗㅛㅜㅠㅡㅣ" },
    Language { "nb", "nb", { Latin, None }, "æøå" }, Language { "nl", "nl", { Latin, None }, "" },
    Language { "pl", "pl", { Latin, None }, "ąćęłńóśźż" }, Language { "pt", "pt", { Latin, None }, "çãõáéí" },
    Language { "pt_BR", "pt-br", { Latin, None }, "çãõáéí" },
    Language { "ro", "ro", { Latin, None }, "ăâîșț" },
    Language { "ru", "ru", { QChar::Script_Cyrillic, None }, "абвгдеёжзийклмнопрстуфхцчшщъыьэюя" },
    Language { "sk", "sk", { Latin, None }, "áäčďéíĺľňóôŕšťúýž" },
    Language { "sv", "sv", { Latin, None }, "åäö" }, Language { "tr", "tr", { Latin, None }, "çğıöşü" },
    Language { "uk", "uk", { QChar::Script_Cyrillic, None }, "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя" },
    Language { "vi", "vi", { Latin, None }, "ăâđêôơư" }, Language { "zh_CN", "cmn", { Latin, None }, "" },
    Language { "zh_TW", "cmn", { Latin, QChar::Script_Bopomofo },
        "ㄅㄆㄇㄈㄉㄊㄋㄌㄍㄎㄏㄐㄑㄒㄓㄔㄕㄖㄗㄘㄙㄚㄛㄜㄝㄞㄟㄠㄡㄢㄣㄤㄥㄦㄧㄨㄩ" } };

// English, the language the texts are written in.
constexpr Language English { "", "en-us", { Latin, None }, "" };

// A voice for the letters of each script that has one in the common speech engines.
struct ScriptVoice
{
    QChar::Script script;
    const char *voice;
};
constexpr std::array ScriptVoices { ScriptVoice { QChar::Script_Latin, "en-us" },
    ScriptVoice { QChar::Script_Cyrillic, "ru" }, ScriptVoice { QChar::Script_Greek, "el" },
    ScriptVoice { QChar::Script_Arabic, "ar" }, ScriptVoice { QChar::Script_Hebrew, "he" },
    ScriptVoice { QChar::Script_Armenian, "hy" }, ScriptVoice { QChar::Script_Georgian, "ka" },
    ScriptVoice { QChar::Script_Devanagari, "hi" }, ScriptVoice { QChar::Script_Bengali, "bn" },
    ScriptVoice { QChar::Script_Thai, "th" }, ScriptVoice { QChar::Script_Hangul, "ko" },
    ScriptVoice { QChar::Script_Hiragana, "ja" }, ScriptVoice { QChar::Script_Katakana, "ja" },
    ScriptVoice { QChar::Script_Han, "cmn" }, ScriptVoice { QChar::Script_Bopomofo, "cmn" } };

const Language &languageOf(const QLocale &locale)
{
    const QString name = translationName(locale);
    for (const Language &language : Languages)
        if (name == QLatin1String(language.translation))
            return language;
    return English;
}

} // namespace

LetterVoices::LetterVoices(const QLocale &textLocale)
{
    const Language &language = languageOf(textLocale);
    m_textVoice = QString::fromLatin1(language.voice);
    m_scripts = { language.scripts[0], language.scripts[1] };
    m_letters = QString::fromUtf8(language.letters);
    if (&language == &English) {
        // Most English speakers outside the United States call the last letter "zed".
        const QLocale::Territory territory = textLocale.territory();
        const bool american = textLocale.language() != QLocale::English || territory == QLocale::UnitedStates
            || territory == QLocale::AnyTerritory;
        if (!american)
            m_textVoice = QStringLiteral("en");
    }
}

QString LetterVoices::voiceFor(char32_t character) const
{
    if (!QChar::isLetter(character) && !QChar::isDigit(character))
        return {};
    const QChar::Script script = QChar::script(character);
    // Digits 0 to 9 belong to no script: every voice names them.
    if (script == QChar::Script_Common || script == QChar::Script_Inherited || m_scripts.contains(script))
        return m_textVoice;
    for (const ScriptVoice &entry : ScriptVoices)
        if (entry.script == script)
            return QString::fromLatin1(entry.voice);
    return {};
}

QString LetterVoices::spokenForm(char32_t character, const QString &voice)
{
    return QLocale(voice).toLower(QString::fromUcs4(&character, 1));
}

QList<char32_t> LetterVoices::alphabet() const
{
    QString letters
        = m_scripts.first() == QChar::Script_Latin ? QStringLiteral("abcdefghijklmnopqrstuvwxyz") : QString();
    letters += m_letters + QStringLiteral("0123456789");
    QList<char32_t> characters;
    for (const char32_t c : letters.toUcs4())
        characters.append(c);
    return characters;
}
