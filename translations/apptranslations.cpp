#include "apptranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace {

// The translations built into the toy, by their files' names.
constexpr std::array TranslationNames { "ar", "bg", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he",
    "hi", "hr", "hu", "id", "it", "ja", "ko", "nb", "nl", "pl", "pt", "pt_BR", "ro", "ru", "sk", "sv", "tr",
    "uk", "vi", "zh_CN", "zh_TW" };

// Qt turns every window right to left when the installed translations answer "RTL" to this
// text; it is named here so that refreshing the translations from the code keeps it.
struct SourceText
{
    const char *source;
    const char *comment;
};
[[maybe_unused]] constexpr SourceText LayoutDirection
    = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
        "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
        "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

bool isTranslated(const QString &name)
{
    for (const char *translation : TranslationNames)
        if (name == QLatin1String(translation))
            return true;
    return false;
}

// The name a language tag ("zh-Hant-HK", "nn-NO", "pt-PT") goes by among the translations
// before its territory is cut off. Chinese is chosen by its script, so Hong Kong and Macao read
// the traditional characters of zh_TW and Singapore the simplified ones of zh_CN; Norwegian
// Nynorsk and the bare "no" read Bokmål, which every Norwegian reads at school.
QString translationTag(QString tag)
{
    tag.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = tag.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("zh")) {
        const QLocale chinese(tag);
        return chinese.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh_TW")
                                                                 : QStringLiteral("zh_CN");
    }
    if (language == QLatin1String("nn") || language == QLatin1String("no"))
        return QStringLiteral("nb");
    // "pt-Latn-BR" is pt_BR: no other translation is told apart by its script.
    QStringList parts = tag.split(QLatin1Char('_'));
    if (parts.size() > 1 && parts[1].size() == 4)
        parts.removeAt(1);
    return parts.join(QLatin1Char('_'));
}

// The C library's locale for messages, by the variables it reads, in its order.
bool messagesInCLocale()
{
#if defined(Q_OS_UNIX)
    QByteArray name;
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    // Unset means C as well; "C.UTF-8" is C with another character set.
    for (const char separator : { '.', '@' })
        if (const qsizetype at = name.indexOf(separator); at >= 0)
            name.truncate(at);
    return name.isEmpty() || name == "C" || name == "POSIX";
#else
    return false; // the system's language settings have no C locale
#endif
}

} // namespace

QString translationName(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return {};
    // Each of the locale's languages in turn, from the full name down to the bare language:
    // "de_AT" finds de, "pt_BR" pt_BR and "pt_AO" pt; English finds nothing.
    for (const QString &uiLanguage : locale.uiLanguages()) {
        QString name = translationTag(uiLanguage);
        // English is what the texts are written in: a parent who puts it first reads it.
        if (name.section(QLatin1Char('_'), 0, 0) == QLatin1String("en"))
            return {};
        while (!name.isEmpty()) {
            if (isTranslated(name))
                return name;
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            name.truncate(cut < 0 ? 0 : cut);
        }
    }
    return {};
}

QStringList translationNames()
{
    QStringList names;
    for (const char *translation : TranslationNames)
        names.append(QString::fromLatin1(translation));
    return names;
}

QLocale textLocale()
{
    return messagesInCLocale() ? QLocale::c() : QLocale();
}

bool installTranslations(const QLocale &locale)
{
    // Arabic and Hebrew turn the whole toy right to left from their own translation (Qt reads
    // its QT_LAYOUT_DIRECTION text when a translator comes in). Qt's texts come only with one of
    // ours: an English toy stays English, and left to right, in a language we have not
    // translated, whatever Qt's own translations say.
    const QString name = translationName(locale);
    if (name.isEmpty())
        return false;
    QCoreApplication *app = QCoreApplication::instance();
    auto *own = new QTranslator(app);
    if (!own->load(QStringLiteral(":/i18n/plimzy_%1.qm").arg(name))) {
        delete own;
        return false;
    }
    // Qt's translations are an optional package: without them its few texts stay English.
    auto *qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    return true;
}
