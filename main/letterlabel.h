#pragma once
#include <QLabel>

class LetterLooks;

// A letter of the play window: a plain label, sized and drawn exactly as one, but measured and
// drawn only once per look (text, font, colour, size), kept in the play window's LetterLooks and
// copied from there at every later letter and paint. Glyphs this big are beyond Qt's own glyph
// cache, so a plain label lays out and fills their outlines afresh each time, and while a child
// mashes the keys every letter that comes or goes over another repaints it.
class LetterLabel : public QLabel
{
    Q_OBJECT
public:
    // looks: kept by the play window for the life of its letters.
    LetterLabel(LetterLooks *looks, QWidget *parent);

    QSize sizeHint() const override;
    // One character never wraps: the least it can take is all of it.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap drawWhite() const;

    LetterLooks *m_looks;
};
