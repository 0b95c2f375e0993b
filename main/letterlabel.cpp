#include "letterlabel.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

void LetterLabel::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QColor colour = palette().color(foregroundRole());
    const QString key = QStringLiteral("plimzy-letter/%1/%2/%3/%4x%5@%6")
                            .arg(text(), font().key(), colour.name(QColor::HexArgb))
                            .arg(width())
                            .arg(height())
                            .arg(ratio);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        // What QLabel draws for plain text, on a clear picture: copied over the background
        // later, its edges blend as they would have drawn straight onto it.
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        painter.setFont(font());
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = int(QStyle::visualAlignment(direction, alignment()))
            | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(
            &painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}
