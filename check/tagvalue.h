#pragma once
#include <QString>
#include <QStringList>

// Reading the update server's reply. The reply is a few lines, each holding at most one element
// such as "<version>1.3</version>"; the lines are found by position, not by their tags.

// The text between "<tag>" and "</tag>" when `line` is exactly such an element, else empty. The
// tag is matched in lower case and the line is taken as it stands, so "<VERSION>" never matches.
QString ExtractTagValue(const QString &line, const QString &tag);

// The reply's lines, split at CR LF, LF or a lone CR. A break at the very end closes the last
// line rather than opening an empty one, and an empty reply has no lines.
QStringList splitReplyLines(const QString &reply);

// What a reply says, read by position: line 0 the version, line 1 the download address, line 3
// the result. Lines 2 and 4 on are not read.
struct CheckReply
{
    QStringList lines;
    QString status; // value of the "result" element of line 3, empty without one
    bool hasControlCharacters = false; // the version, address or result holds one

    // The server vouches for lines 0 and 1 only with a result of "0" or "1"; anything else (an
    // error page, an empty body, a short reply) is treated as no answer at all. So is a reply
    // whose values hold control characters (a NUL, an escape): such a value is no version or
    // address, and it would end up in the settings and on screen.
    bool isValid() const
    {
        return !hasControlCharacters && (status == QLatin1String("0") || status == QLatin1String("1"));
    }
    bool hasVersion() const { return lines.size() > 0; }
    bool hasUrl() const { return lines.size() > 1; }
    QString version() const; // line 0's "version" element
    QString url() const; // line 1's "url" element
};

CheckReply parseCheckReply(const QString &reply);

// True when `version` with its dots taken out is a whole number that fits a 32-bit signed
// integer: digits only, at least one, no sign, blank or hex prefix. "1.3" and "10.0.2" pass;
// "2.0b", "", ".", " 1.3" and "-1.3" do not.
bool isVersionNumber(const QString &version);
