#pragma once
#include <QChar>
#include <QString>
#include <QtGlobal>
#include <array>

class TAboutBox;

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

// One rain runs at a time (the About window is modal), so its drops live process-wide.
extern std::array<TRainDrop, MaxRainDrops> RainDrops;
extern int RainDropCount;
extern quint32 RainTick; // frames drawn since the rain started; wraps harmlessly
extern QString RainWord; // the letters the rain is made of

void StartRain(TAboutBox &box);
void ResetRainSurface(TAboutBox &box);
void ResetDrops(TAboutBox &box);
void AddDrop(TAboutBox &box);
void RainStep(TAboutBox &box);
void DrawDropHead(TAboutBox &box, TRainDrop &drop, QChar ch);
