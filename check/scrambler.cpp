#include "scrambler.h"

#include <QByteArray>

namespace {

quint16 nextKey(quint16 key, quint8 scrambled)
{
    // In unsigned 32 bits: the 16-bit operands would be promoted to int, whose product can pass
    // 2^31. Only the low 16 bits are kept, so the wrap-around changes nothing.
    const quint32 wide = (quint32(key) + scrambled) * quint32(ScrambleMultiplier) + ScrambleAddend;
    return quint16(wide & 0xFFFF);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

QString ScrambleText(const QString &text, quint16 key)
{
    QByteArray bytes = text.toUtf8();
    for (char &b : bytes) {
        const quint8 c = quint8(b) ^ quint8(key >> 8);
        b = char(c);
        key = nextKey(key, c);
    }
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString UnscrambleText(const QString &hex, quint16 key)
{
    // Lower-case digits are read as they stand rather than upper-casing the text first: full
    // Unicode upper-casing turns some non-hex characters into hex digits (U+FB00 into "FF").
    const qsizetype n = hex.size() / 2;
    QByteArray bytes(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) {
        const int high = hexDigit(hex[2 * i]);
        const int low = hexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return QString();
        const quint8 c = quint8(high * 16 + low);
        bytes[i] = char(c ^ quint8(key >> 8));
        key = nextKey(key, c);
    }
    return QString::fromUtf8(bytes);
}
