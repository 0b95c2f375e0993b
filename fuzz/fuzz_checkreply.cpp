// The update server's reply as the worker reads it, and ExtractTagValue on its lines with the
// worker's tags and with a tag taken from the input.
#include "tagvalue.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const CheckReply parsed = parseCheckReply(reply);
    if (parsed.isValid()) {
        isVersionNumber(parsed.version());
        parsed.url();
    }
    const QString tag = parsed.lines.value(0).left(16);
    for (const QString &line : parsed.lines) {
        // A line never holds a break, and a value always sits inside its line.
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            std::abort();
        for (const QString &t :
            { QStringLiteral("version"), QStringLiteral("url"), QStringLiteral("result"), tag }) {
            const QString value = ExtractTagValue(line, t);
            if (!value.isEmpty() && !line.contains(value))
                std::abort();
        }
    }
    return 0;
}
