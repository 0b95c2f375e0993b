#include "letterlooks.h"

#include <QImage>

LetterLooks::LetterLooks(qint64 drawingBytes)
    : m_drawings(drawingBytes / 1024)
{
}

QSize LetterLooks::size(const QString &text, const QFont &font, const std::function<QSize()> &measure)
{
    // A size depends on the text and font alone.
    const Key key { text, font, 0, QSize(), 0 };
    auto known = m_sizes.constFind(key);
    if (known == m_sizes.constEnd())
        known = m_sizes.insert(key, measure());
    return *known;
}

QPixmap LetterLooks::drawing(const QString &text, const QFont &font, const QColor &colour,
    const QSize &size, qreal ratio, const std::function<QPixmap()> &drawWhite)
{
    const QColor white(Qt::white);
    Key key { text, font, colour.rgba(), size, ratio };
    if (const QPixmap *kept = m_drawings.object(key))
        return *kept;
    if (colour == white) {
        const QPixmap made = drawWhite();
        keep(std::move(key), made);
        return made;
    }
    // Each pixel of the white drawing is white at the glyph's coverage there. Filling the
    // outline in a colour gives that colour at the same coverage, premultiplied as here.
    // The tint is written to a picture of its own: writing over the white one's pixels would
    // first copy them, as they are shared with the white drawing kept.
    const QImage whiteLook = drawing(text, font, white, size, ratio, drawWhite)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage tinted(whiteLook.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.setDevicePixelRatio(whiteLook.devicePixelRatio());
    const QRgb rgb = colour.rgb() & RGB_MASK;
    for (int y = 0; y < tinted.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(whiteLook.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x)
            to[x] = qPremultiply(QRgb(qAlpha(from[x])) << 24 | rgb);
    }
    const QPixmap made = QPixmap::fromImage(std::move(tinted));
    keep(std::move(key), made);
    return made;
}

void LetterLooks::keep(Key key, const QPixmap &drawing)
{
    // Counted in kibibytes, the unit the cache's bound is given in.
    const qint64 cost = std::max<qint64>(1, qint64(drawing.width()) * drawing.height() * drawing.depth() / 8 / 1024);
    m_drawings.insert(std::move(key), new QPixmap(drawing), cost);
}
