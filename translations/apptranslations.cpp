#include "apptranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallTranslations(const QLocale &locale)
{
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
