#include "playrules.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <climits>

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

void paintTiled(QPainter &painter, const QRect &area, const QPixmap &tile)
{
    if (tile.isNull()) {
        painter.fillRect(area, QColor(0, 64, 0));
        return;
    }
    // A texture brush makes the same pixels, but Qt's raster engine hands every such fill taller
    // than about a hundred lines to its thread pool, and for the size of a letter, painted up to
    // sixty times a second while a child mashes, waking those threads and waiting for them costs
    // more than the copying. Copied tile by tile, the area is painted on this thread alone.
    const int w = tile.width();
    const int h = tile.height();
    const QRect inside = area & QRect(0, 0, INT_MAX, INT_MAX); // nothing shows left of or above the corner
    for (int y = inside.top() - inside.top() % h; y <= inside.bottom(); y += h) {
        for (int x = inside.left() - inside.left() % w; x <= inside.right(); x += w) {
            const QRect piece = QRect(x, y, w, h) & inside;
            painter.drawPixmap(piece.topLeft(), tile, piece.translated(-x, -y));
        }
    }
}
