#pragma once
#include <QString>

class QKeyEvent;
class QPainter;
class QPixmap;
class QRect;

// What the play window and the play surfaces of the other screens do alike: where the
// stamped picture goes and which character a key brings.

// Where the stamp goes along one axis: starting at the pointer near the low edge, ending at
// it near the high edge, centred on it in between.
int stampPlace(int pointer, int size, int clientSize);

// The first whole character the key brings, empty when it brings none. A key may bring a
// character outside the Basic Multilingual Plane (two UTF-16 units) or several characters,
// and half a pair is no character at all.
QString typedCharacter(const QKeyEvent &event);

// Paints `area` with `tile` repeated from the painted widget's top-left corner, as a texture
// brush of it would; dark green when there is no tile.
void paintTiled(QPainter &painter, const QRect &area, const QPixmap &tile);
