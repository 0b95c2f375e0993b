#pragma once
#include <QLocale>

// Puts the toy's own translation for `locale` in front of the application, and Qt's own
// texts (standard buttons, shortcut names) for it when the system has them. The toy's texts
// are built into the program; English is the language they are written in, so an English or
// C locale loads nothing and the texts stay as written. Call once, after the application
// object exists. Returns whether a translation of the toy's texts was installed.
bool InstallTranslations(const QLocale &locale);
