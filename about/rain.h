#pragma once
#include <QChar>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <vector>

class QTimer;
class QWidget;

// The falling letters behind the About window: every column carries two heads that each
// leave a dim copy of their letter one row up and wipe the cell forty rows behind them.

// One falling head.
struct TRainDrop
{
    qint32 column = 0;
    qint32 row = 0;
    qint32 speed = 1; // the head moves every `speed` frames, 1 to 3
    qint32 brightness = 0; // percent of full brightness, 0 to 99
    QChar lastChar;
};

// The table is fixed so that a frame's work stays bounded however wide the window is.
constexpr int MaxRainDrops = 5000;

// One rain: its drops and what it draws on. Qt lets a widget paint only from its paint event, so the rain
// cannot draw on the window the moment it likes; outCanvas is the window's surface instead: the rain draws
// into it cell by cell, the window's paint event copies it to the screen, and only the cells a frame touched
// are repainted.
struct RainCanvas
{
    QImage outCanvas;
    QFont canvasFont;
    int bitmapWidth = 0; // outer size of the window, taken when the rain starts
    int bitmapHeight = 0;
    int charWidth = 8;
    int charHeight = 12;
    int matrixWidth = 0; // columns
    int matrixHeight = 0; // rows
    // Each letter in each colour is drawn once and then only copied.
    QHash<quint64, QImage> canvasGlyphs;
    // Cells (row * matrixWidth + column) drawn since the last frame was shown.
    std::vector<int> touchedCells;

    std::vector<TRainDrop> RainDrops = std::vector<TRainDrop>(MaxRainDrops);
    int RainDropCount = 0; // entries of RainDrops in use
    quint32 RainTick = 0; // frames drawn since the rain started; wraps harmlessly
    QString RainWord; // the letters the rain is made of
};

// `window` is the window the rain falls on: its size sets the surface, its font the letters,
// and it is asked to repaint what a frame drew. `timer` drives the frames.
void StartRain(RainCanvas &rain, QWidget &window, QTimer &timer);
void ResetRainSurface(RainCanvas &rain, QWidget &window);
void ResetDrops(RainCanvas &rain);
void AddDrop(RainCanvas &rain);
void RainStep(RainCanvas &rain, QWidget &window);
void DrawDropHead(RainCanvas &rain, TRainDrop &drop, QChar ch);
