#pragma once
#include <QCache>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

// What the play window's letters look like, worked out once and shared by every later letter
// that looks the same: the size a letter's label asks for, kept per text and font, and its
// drawing, kept per text, font, colour and size. Working either out lays out the text, and
// drawing fills the outline of a glyph far too big for Qt's own glyph cache; while a child
// mashes the keys, that would come back at every letter. The drawings kept are bounded.
//
// A look is only shared between labels set up alike (alignment, margins, style), as the
// play window's letters are.
class LetterLooks
{
public:
    // drawingBytes: at most this much of kept drawings; the longest unused go first.
    explicit LetterLooks(qint64 drawingBytes = 16 * 1024 * 1024);

    // The size kept for text in font; measure() makes it the first time.
    QSize size(const QString &text, const QFont &font, const std::function<QSize()> &measure);

    // The drawing kept for text in font and colour at this size and pixel ratio. drawWhite()
    // draws the text in white on a clear picture, the first time the text is asked for at this
    // size in any colour, and whenever that drawing has been let go; every other colour is the
    // white drawing tinted, which gives the same pixels for an opaque colour at a fraction of
    // the cost.
    QPixmap drawing(const QString &text, const QFont &font, const QColor &colour, const QSize &size,
        qreal ratio, const std::function<QPixmap()> &drawWhite);

private:
    struct Key
    {
        QString text;
        QFont font;
        QRgb colour = 0;
        QSize size;
        qreal ratio = 0;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, key.colour, key.size.width(), key.size.height(), key.ratio);
        }
    };

    void keep(Key key, const QPixmap &drawing);

    QHash<Key, QSize> m_sizes;
    QCache<Key, QPixmap> m_drawings;
};
