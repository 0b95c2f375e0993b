#include "playrules.h"

#include <QKeyEvent>

int stampPlace(int pointer, int size, int clientSize)
{
    const int half = size / 2;
    if (pointer - half <= 0)
        return pointer;
    if (pointer + size < clientSize)
        return pointer - half;
    return pointer - size;
}

QString typedCharacter(const QKeyEvent &event)
{
    const QString text = event.text();
    const qsizetype units
        = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
    if (text.isEmpty() || (units == 1 && text.at(0).isSurrogate()))
        return {};
    return text.left(units);
}
