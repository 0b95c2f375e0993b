#pragma once
#include <QRandomGenerator>
#include <QStringList>

// Keys a child might mash: letters and digits, as xdotool names them.
inline QStringList randomKeys(int count)
{
    static const QString keys = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString(keys.at(QRandomGenerator::global()->bounded(int(keys.size()))));
    return list;
}
