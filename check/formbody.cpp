/*
 * Builds a URL-encoded form body, encoding names and values separately so that only separators
 * appear as bare "=" or "&".
 */
#include "formbody.h"

namespace {

QByteArray formEncode(const QString &text)
{
    QByteArray encoded = text.toUtf8().toPercentEncoding(QByteArray("*-._ "), QByteArray("~"));
    // Any "+" in the text is already %2B here.
    encoded.replace(' ', '+');
    return encoded;
}

} // namespace

QByteArray formBody(const QStringList &fields)
{
    QByteArrayList pairs;
    for (const QString &line : fields) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        pairs.append(formEncode(line.left(eq)) + '=' + formEncode(line.mid(eq + 1)));
    }
    return pairs.join('&');
}
