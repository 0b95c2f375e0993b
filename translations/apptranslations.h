#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

// The locale whose language the toy speaks: the system's, except that in the C or POSIX locale
// the toy keeps the English its texts are written in, whatever LANGUAGE asks for. That is how
// gettext, and so the rest of the desktop, treats the C locale; Qt on its own would follow
// LANGUAGE there too. LANGUAGE still chooses among the translations in any other locale.
QLocale textLocale();

// The translation of the toy's texts that `locale` reads, by its file's language name ("de",
// "pt_BR", "zh_TW"); empty when the texts stay in English (English, C, or a language the toy
// is not translated into). The first of the locale's preferred languages that has one wins.
QString translationName(const QLocale &locale);

// Every translation built into the toy, by the names translationName() gives.
QStringList translationNames();

// Puts the toy's own translation for `locale` in front of the application, and Qt's own
// texts (standard buttons, shortcut names) for it when the system has them. The toy's texts
// are built into the program; English is the language they are written in, so an English or
// C locale loads nothing and the texts stay as written. Call once, after the application
// object exists. Returns whether a translation of the toy's texts was installed.
bool installTranslations(const QLocale &locale);
