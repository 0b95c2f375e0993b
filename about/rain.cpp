#include "rain.h"

#include "random.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstring>

namespace {

QRgb rainColor(int level)
{
    return qRgb(level * 150 / 255, level, level * 100 / 255);
}

// The letter ch in color on a black cell. Cells are small and the colours few (two per
// brightness step), so each combination is rendered once and copied from then on.
const QImage &glyphCell(RainCanvas &rain, QChar ch, QRgb color)
{
    const quint64 key = (quint64(ch.unicode()) << 32) | color;
    auto found = rain.canvasGlyphs.constFind(key);
    if (found != rain.canvasGlyphs.constEnd())
        return *found;
    QImage cell(rain.charWidth, rain.charHeight, QImage::Format_RGB32);
    cell.fill(Qt::black);
    {
        QPainter painter(&cell);
        painter.setFont(rain.canvasFont);
        painter.setPen(QColor::fromRgb(color));
        painter.drawText(0, QFontMetrics(rain.canvasFont).ascent(), QString(ch));
    }
    return *rain.canvasGlyphs.insert(key, cell);
}

// Copies cell (or black when there is none) to the cell at pixel (x, y), clipped to the
// surface: the matrix may reach past the window's client area.
void putCell(RainCanvas &rain, int x, int y, const QImage *cell)
{
    QImage &canvas = rain.outCanvas;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + rain.charWidth, canvas.width());
    const int bottom = std::min(y + rain.charHeight, canvas.height());
    if (left >= right || top >= bottom)
        return;
    const qsizetype bytes = qsizetype(right - left) * 4;
    uchar *bits = canvas.bits();
    const qsizetype stride = canvas.bytesPerLine();
    for (int line = top; line < bottom; ++line) {
        uchar *target = bits + line * stride + qsizetype(left) * 4;
        if (cell) {
            std::memcpy(target, cell->constScanLine(line - y) + qsizetype(left - x) * 4, bytes);
        } else {
            auto *pixel = reinterpret_cast<QRgb *>(target);
            std::fill(pixel, pixel + (right - left), qRgb(0, 0, 0));
        }
    }
    const int columns = std::max(rain.matrixWidth, 1);
    rain.touchedCells.push_back((y / rain.charHeight) * columns + x / rain.charWidth);
}

// The cells touched since the last frame as one region of whole cells, built band by band
// (one band per cell row) so Qt can take it as it is instead of merging thousands of rects.
QRegion touchedRegion(RainCanvas &rain, const QWidget &window)
{
    std::vector<int> &cells = rain.touchedCells;
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    const int columns = std::max(rain.matrixWidth, 1);
    const QRect bounds = window.rect();
    std::vector<QRect> rects;
    rects.reserve(cells.size());
    for (size_t i = 0; i < cells.size();) {
        const int row = cells[i] / columns;
        const int first = cells[i] % columns;
        size_t next = i + 1;
        while (next < cells.size() && cells[next] == cells[next - 1] + 1 && cells[next] / columns == row)
            ++next;
        const int count = int(next - i);
        const QRect run
            = QRect(first * rain.charWidth, row * rain.charHeight, count * rain.charWidth, rain.charHeight)
                  .intersected(bounds);
        if (!run.isEmpty())
            rects.push_back(run);
        i = next;
    }
    cells.clear();
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace

void StartRain(RainCanvas &rain, QWidget &window, QTimer &timer)
{
    rain.RainTick = 0;
    // The outer size: the frame the window manager adds where there is one. Before the window
    // is framed (and on platforms without frames) it is the client size.
    const QSize outer = window.frameGeometry().size();
    rain.bitmapWidth = outer.width();
    rain.bitmapHeight = outer.height();
    ResetRainSurface(rain, window);
    timer.setInterval(50);
    timer.start();
}

void ResetRainSurface(RainCanvas &rain, QWidget &window)
{
    // The surface covers the whole window, however big its frame or client area are now.
    const QSize size = window.frameGeometry().size().expandedTo(window.size());
    rain.outCanvas = QImage(size, QImage::Format_RGB32);
    rain.outCanvas.fill(Qt::black);
    rain.touchedCells.clear();
    rain.canvasGlyphs.clear();
    rain.charWidth = 8;
    rain.charHeight = 12;
    // A 12-pixel font in the sense of a cell height: the largest size whose line still fits
    // the 12-pixel cell. Smooth edges would blur letters this small into green mush.
    rain.canvasFont = window.font();
    rain.canvasFont.setStyleStrategy(QFont::NoAntialias);
    for (int pixels = rain.charHeight; pixels > 4; --pixels) {
        rain.canvasFont.setPixelSize(pixels);
        if (QFontMetrics(rain.canvasFont).height() <= rain.charHeight)
            break;
    }
    rain.matrixWidth = rain.bitmapWidth / rain.charWidth;
    rain.matrixHeight = rain.bitmapHeight / rain.charHeight;
    ResetDrops(rain);
    window.update();
}

void ResetDrops(RainCanvas &rain)
{
    rain.RainDropCount = 0;
    for (int i = 0; i < 2 * rain.matrixWidth; ++i)
        AddDrop(rain);
}

void AddDrop(RainCanvas &rain)
{
    if (rain.RainDropCount >= MaxRainDrops || rain.matrixWidth <= 0)
        return;
    TRainDrop &drop = rain.RainDrops[rain.RainDropCount];
    drop.column = rain.RainDropCount % rain.matrixWidth;
    drop.row = Random(rain.matrixHeight);
    drop.speed = Random(3) + 1;
    drop.brightness = Random(100);
    drop.lastChar = QChar();
    ++rain.RainDropCount;
}

void RainStep(RainCanvas &rain, QWidget &window)
{
    for (int i = 0; i < rain.RainDropCount; ++i) {
        TRainDrop &drop = rain.RainDrops[i];
        // An empty word has no letters to draw; a blank keeps the cells black.
        const QChar ch
            = rain.RainWord.isEmpty() ? QChar(u' ') : rain.RainWord.at(Random(rain.RainWord.size()));
        DrawDropHead(rain, drop, ch);
        if (rain.RainTick % quint32(drop.speed) == 0) {
            ++drop.row;
            if (drop.row > rain.matrixHeight + 1) {
                drop.row = 0;
                drop.speed = Random(3) + 1;
                drop.brightness = Random(100);
            }
        }
    }
    ++rain.RainTick;
    // Cells behind the panel are left out by Qt itself: the panel is opaque.
    const QRegion region = touchedRegion(rain, window);
    if (!region.isEmpty())
        window.update(region);
}

void DrawDropHead(RainCanvas &rain, TRainDrop &drop, QChar ch)
{
    drop.lastChar = ch;
    const int x = drop.column * rain.charWidth;
    int r = drop.row - 40;
    while (r < 0)
        r += rain.matrixHeight + 1;
    putCell(rain, x, r * rain.charHeight, nullptr);
    const int b = drop.brightness * 255 / 100;
    const int t = b / 3;
    if (drop.row > 0)
        putCell(rain, x, (drop.row - 1) * rain.charHeight, &glyphCell(rain, drop.lastChar, rainColor(t)));
    putCell(rain, x, drop.row * rain.charHeight, &glyphCell(rain, ch, rainColor(b)));
    drop.lastChar = ch;
}
