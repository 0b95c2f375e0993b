#pragma once
#include <QLabel>

// A letter of the play window, drawn exactly as a plain label draws it, but only once per look
// (text, font, colour, size): the drawing is kept in Qt's pixmap cache and copied from there at
// every later paint. Glyphs this big are beyond Qt's own glyph cache, so a plain label fills
// their outlines afresh at every paint, and while a child mashes the keys every letter that
// comes or goes over another repaints it.
class LetterLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
