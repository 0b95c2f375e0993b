#pragma once
#include <QString>

// Hands a web address to the user's browser. A toy has nobody to report a failure to, so
// every failure is ignored.
void OpenWebPage(const QString &address);
