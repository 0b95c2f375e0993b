#include "apptranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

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

QLocale textLocale()
{
    return messagesInCLocale() ? QLocale::c() : QLocale();
}

bool installTranslations(const QLocale &locale)
{
    // The C locale's preferred languages are LANGUAGE's on some systems; it has no translation.
    if (locale.language() == QLocale::C)
        return false;
    QCoreApplication *app = QCoreApplication::instance();
    // Qt's translations are an optional package: without them its few texts stay English.
    auto *qt = new QTranslator(app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    // load() walks the locale's preferred languages, so "de_AT" finds plimzy_de and
    // "pt_BR" plimzy_pt_BR; English finds nothing and keeps the source texts.
    auto *own = new QTranslator(app);
    if (own->load(locale, QStringLiteral("plimzy"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
        return true;
    }
    delete own;
    return false;
}
