#pragma once
#include <QImage>
#include <QRect>

// What the toy paints, told apart in a screenshot.

// Pixels in the letters' own colours: white, yellow or lime. The background tile is a dark
// green that never comes close.
inline bool isLetterColour(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const bool high = g > 230;
    return high && ((r > 230 && b > 230) || (r > 230 && b < 40) || (r < 40 && b < 40));
}

// The play area of a shot of the full-screen play window: below the menu bar and above the
// status bar.
inline QRect playArea(const QImage &shot)
{
    return QRect(0, 30, shot.width(), shot.height() - 60);
}

// Letter pixels inside `area` of the shot and outside `leaveOut` (every second one each way).
inline int letterPixels(const QImage &shot, const QRect &area, const QRect &leaveOut = QRect())
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            count += !leaveOut.contains(x, y) && isLetterColour(shot.pixel(x, y));
    return count;
}

// Pixels of the stamp's star inside `area`: warm yellow and orange, far from the green tile
// and from the letters' pure colours.
inline int starPixels(const QImage &shot, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QRgb c = shot.pixel(x, y);
            count += qRed(c) > 200 && qGreen(c) > 80 && qGreen(c) < 235 && qBlue(c) < 120;
        }
    return count;
}
