/*
 * Cuts a reply into lines, then takes one tagged value from a line chosen by its position.
 * parseCheckReply fills the lines first, because version() and url() extract from them anew at
 * each call. isVersionNumber works on its own, on whatever text it is given.
 */
#include "tagvalue.h"

#include <limits>

QString ExtractTagValue(const QString &line, const QString &tag)
{
    QString value;
    if (!line.isEmpty() && !tag.isEmpty()) {
        const QString open = QLatin1Char('<') + tag.toLower() + QLatin1Char('>');
        const QString close = QLatin1String("</") + tag.toLower() + QLatin1Char('>');
        // Equal lengths mean nothing between the tags: "<url></url>" gives an empty value, just as
        // a mismatch does.
        if (line.size() >= open.size() + close.size() && line.startsWith(open, Qt::CaseSensitive)
            && line.endsWith(close, Qt::CaseSensitive))
            value = line.mid(open.size(), line.size() - open.size() - close.size());
    }
    return value;
}

QStringList splitReplyLines(const QString &reply)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = reply.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = reply.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(reply.mid(start, i - start));
        // In "a\r\nb" the CR at 1 also consumes the LF at 2, so the next line starts at 3.
        // Otherwise an extra empty line would shift the positions read later.
        if (c == QLatin1Char('\r') && i + 1 < n && reply.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(reply.mid(start));
    return lines;
}

QString CheckReply::version() const
{
    return hasVersion() ? ExtractTagValue(lines.at(0), QStringLiteral("version")) : QString();
}

QString CheckReply::url() const
{
    return hasUrl() ? ExtractTagValue(lines.at(1), QStringLiteral("url")) : QString();
}

namespace {

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

CheckReply parseCheckReply(const QString &reply)
{
    CheckReply parsed;
    parsed.lines = splitReplyLines(reply);
    if (parsed.lines.size() > 3)
        parsed.status = ExtractTagValue(parsed.lines.at(3), QStringLiteral("result"));
    parsed.hasControlCharacters = hasControlCharacter(parsed.version()) || hasControlCharacter(parsed.url())
        || hasControlCharacter(parsed.status);
    return parsed;
}

bool isVersionNumber(const QString &version)
{
    QString digits = version;
    digits.remove(QLatin1Char('.'));
    if (digits.isEmpty())
        return false;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
        // Tested after each digit, so the next multiplication cannot overflow 64 bits however long
        // the text is; "2147483648" fails at its last digit.
        if (value > std::numeric_limits<qint32>::max())
            return false;
    }
    return true;
}
