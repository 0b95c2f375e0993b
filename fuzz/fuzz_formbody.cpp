// The form encoding of a post body, on any field lines (one per input line). The body must hold
// only the characters of the encoding, and decode back to the fields that were kept.
#include "formbody.h"

#include <QUrl>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields
        = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QLatin1Char('\n'));
    const QByteArray body = formBody(fields);
    for (const char c : body) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain && !QByteArrayView("*-._+%=&").contains(c))
            std::abort();
    }
    QStringList kept;
    for (const QString &line : fields) {
        if (line.indexOf(QLatin1Char('=')) > 0)
            kept.append(line);
    }
    const QList<QByteArray> pairs = body.isEmpty() ? QList<QByteArray>() : body.split('&');
    if (pairs.size() != kept.size())
        std::abort();
    auto decode = [](QByteArray part) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part.replace('+', ' ')));
    };
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const qsizetype eq = pairs[i].indexOf('=');
        if (eq <= 0 || decode(pairs[i].left(eq)) + QLatin1Char('=') + decode(pairs[i].mid(eq + 1)) != kept[i])
            std::abort();
    }
    return 0;
}
