#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether the toy's tiled background is on the screen yet, read from one pixel of the middle
// of a 1280x800 X screen through ImageMagick's `import`: green well over red is the tile. For
// timing the first painted frame. `Session` is an X11Session (its `run` gives the output).
template <typename Session>
bool tileInScreenMiddle(Session &x)
{
    const auto shot = x.run(QStringLiteral("import"),
        { "-window", "root", "-crop", "1x1+640+400", "-depth", "8", "ppm:-" }, 2000);
    const QByteArray &ppm = shot.out;
    if (ppm.size() < 3)
        return false;
    const auto r = uchar(ppm[ppm.size() - 3]), g = uchar(ppm[ppm.size() - 2]);
    return g > r + 20;
}
