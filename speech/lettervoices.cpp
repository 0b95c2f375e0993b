#include "lettervoices.h"

#include <QChar>
#include <QHash>
#include <array>

namespace {

// The languages the toy's texts are translated into, as the translations' files name them,
// and the voice of each.
struct Translation
{
    const char *name;
    const char *voice;
};
constexpr std::array Translations { Translation { "de", "de" }, Translation { "es", "es" },
    Translation { "fr", "fr" }, Translation { "pt_BR", "pt-br" }, Translation { "ru", "ru" },
    Translation { "tr", "tr" } };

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
    ScriptVoice { QChar::Script_Han, "cmn" } };

QChar::Script scriptOf(const QString &voice)
{
    return voice == QLatin1String("ru") ? QChar::Script_Cyrillic : QChar::Script_Latin;
}

// The translation the toy's texts come from, found the way the translations are loaded:
// each of the locale's languages in turn, from the full name down to the bare language.
QString translatedVoice(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return {};
    for (QString name : locale.uiLanguages()) {
        name.replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!name.isEmpty()) {
            for (const Translation &translation : Translations)
                if (name == QLatin1String(translation.name))
                    return QString::fromLatin1(translation.voice);
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            name.truncate(cut < 0 ? 0 : cut);
        }
    }
    return {};
}

} // namespace

LetterVoices::LetterVoices(const QLocale &textLocale)
    : m_textVoice(translatedVoice(textLocale))
{
    if (m_textVoice.isEmpty()) {
        // The texts stay in English. Most English speakers outside the United States call
        // the last letter "zed".
        const QLocale::Territory territory = textLocale.territory();
        const bool american = textLocale.language() != QLocale::English || territory == QLocale::UnitedStates
            || territory == QLocale::AnyTerritory;
        m_textVoice = american ? QStringLiteral("en-us") : QStringLiteral("en");
    }
}

QString LetterVoices::voiceFor(char32_t character) const
{
    if (!QChar::isLetter(character) && !QChar::isDigit(character))
        return {};
    const QChar::Script script = QChar::script(character);
    // Digits 0 to 9 belong to no script: every voice names them.
    if (script == QChar::Script_Common || script == QChar::Script_Inherited
        || script == scriptOf(m_textVoice))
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
    QString letters;
    if (scriptOf(m_textVoice) == QChar::Script_Cyrillic)
        letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    else
        letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QHash<QString, QString> extra { { QStringLiteral("de"), QStringLiteral("äöüß") },
        { QStringLiteral("es"), QStringLiteral("ñ") }, { QStringLiteral("fr"), QStringLiteral("éèàçù") },
        { QStringLiteral("pt-br"), QStringLiteral("çãõáéí") },
        { QStringLiteral("tr"), QStringLiteral("çğıöşü") } };
    letters += extra.value(m_textVoice) + QStringLiteral("0123456789");
    QList<char32_t> characters;
    for (const char32_t c : letters.toUcs4())
        characters.append(c);
    return characters;
}
