// UnscrambleText on any text a settings file may hold, and the round trip through ScrambleText.
// The first two bytes are the key.
#include "scrambler.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const quint16 key = quint16(data[0] << 8 | data[1]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QString plain = UnscrambleText(text, key);
    const QString hex = ScrambleText(plain, key);
    if (UnscrambleText(hex, key) != plain)
        std::abort();
    if (UnscrambleText(ScrambleText(text, key), key) != text)
        std::abort();
    return 0;
}
