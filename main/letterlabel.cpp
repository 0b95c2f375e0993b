#include "letterlabel.h"

#include "letterlooks.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>

LetterLabel::LetterLabel(LetterLooks *looks, QWidget *parent)
    : QLabel(parent)
    , m_looks(looks)
{
}

QSize LetterLabel::sizeHint() const
{
    return m_looks->size(text(), font(), [this] { return QLabel::sizeHint(); });
}

QSize LetterLabel::minimumSizeHint() const
{
    return sizeHint();
}

void LetterLabel::paintEvent(QPaintEvent *)
{
    const QPixmap look = m_looks->drawing(text(), font(), palette().color(foregroundRole()), size(),
        devicePixelRatioF(), [this] { return drawWhite(); });
    QPainter(this).drawPixmap(0, 0, look);
}

// What QLabel draws for plain text, in white, on a clear picture: copied over the background
// later, its edges blend as they would have drawn straight onto it.
QPixmap LetterLabel::drawWhite() const
{
    const qreal ratio = devicePixelRatioF();
    QPixmap look(size() * ratio);
    look.setDevicePixelRatio(ratio);
    look.fill(Qt::transparent);
    QPainter painter(&look);
    painter.setFont(font());
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment()))
        | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QPalette white = palette();
    white.setColor(foregroundRole(), Qt::white);
    style()->drawItemText(&painter, contentsRect(), flags, white, isEnabled(), text(), foregroundRole());
    return look;
}
