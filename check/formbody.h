#pragma once
#include <QByteArray>
#include <QStringList>

// The body of a form post, application/x-www-form-urlencoded as browsers write it, from
// "name=value" lines (split at the first "="). Lines without "=" or with an empty name are left
// out. In names and values letters, digits and "*-._" stay, a space becomes "+", and every other
// byte of the UTF-8 form becomes %XX; the pairs are joined with "&".
QByteArray formBody(const QStringList &fields);
