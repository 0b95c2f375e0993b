#include "rain.h"

#include "aboutbox.h"
#include "random.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <cstring>

std::array<TRainDrop, MaxRainDrops> RainDrops;
int RainDropCount = 0;
quint32 RainTick = 0;
QString RainWord;

namespace {

QRgb rainColor(int level)
{
    return qRgb(level * 150 / 255, level, level * 100 / 255);
}

// The letter ch in color on a black cell. Cells are small and the colours few (two per
// brightness step), so each combination is rendered once and copied from then on.
const QImage &glyphCell(TAboutBox &box, QChar ch, QRgb color)
{
    const quint64 key = (quint64(ch.unicode()) << 32) | color;
    auto found = box.canvasGlyphs.constFind(key);
    if (found != box.canvasGlyphs.constEnd())
        return *found;
    QImage cell(box.charWidth, box.charHeight, QImage::Format_RGB32);
    cell.fill(Qt::black);
    {
        QPainter painter(&cell);
        painter.setFont(box.canvasFont);
        painter.setPen(QColor::fromRgb(color));
        painter.drawText(0, QFontMetrics(box.canvasFont).ascent(), QString(ch));
    }
    return *box.canvasGlyphs.insert(key, cell);
}

// Copies cell (or black when there is none) to the cell at pixel (x, y), clipped to the
// surface: the matrix may reach past the window's client area.
void putCell(TAboutBox &box, int x, int y, const QImage *cell)
{
    QImage &canvas = box.outCanvas;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + box.charWidth, canvas.width());
    const int bottom = std::min(y + box.charHeight, canvas.height());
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
    const int columns = std::max(box.matrixWidth, 1);
    box.touchedCells.push_back((y / box.charHeight) * columns + x / box.charWidth);
}

// The cells touched since the last frame as one region of whole cells, built band by band
// (one band per cell row) so Qt can take it as it is instead of merging thousands of rects.
QRegion touchedRegion(TAboutBox &box)
{
    std::vector<int> &cells = box.touchedCells;
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    const int columns = std::max(box.matrixWidth, 1);
    const QRect bounds = box.rect();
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
            = QRect(first * box.charWidth, row * box.charHeight, count * box.charWidth, box.charHeight)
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

void StartRain(TAboutBox &box)
{
    RainTick = 0;
    // The outer size: the frame the window manager adds where there is one. Before the window
    // is framed (and on platforms without frames) it is the client size.
    const QSize outer = box.frameGeometry().size();
    box.bitmapWidth = outer.width();
    box.bitmapHeight = outer.height();
    ResetRainSurface(box);
    box.tmTimer->setInterval(50);
    box.tmTimer->start();
}

void ResetRainSurface(TAboutBox &box)
{
    // The surface covers the whole window, however big its frame or client area are now.
    const QSize size = box.frameGeometry().size().expandedTo(box.size());
    box.outCanvas = QImage(size, QImage::Format_RGB32);
    box.outCanvas.fill(Qt::black);
    box.touchedCells.clear();
    box.canvasGlyphs.clear();
    box.charWidth = 8;
    box.charHeight = 12;
    // A 12-pixel font in the sense of a cell height: the largest size whose line still fits
    // the 12-pixel cell. Smooth edges would blur letters this small into green mush.
    box.canvasFont = box.font();
    box.canvasFont.setStyleStrategy(QFont::NoAntialias);
    for (int pixels = box.charHeight; pixels > 4; --pixels) {
        box.canvasFont.setPixelSize(pixels);
        if (QFontMetrics(box.canvasFont).height() <= box.charHeight)
            break;
    }
    box.matrixWidth = box.bitmapWidth / box.charWidth;
    box.matrixHeight = box.bitmapHeight / box.charHeight;
    ResetDrops(box);
    box.update();
}

void ResetDrops(TAboutBox &box)
{
    RainDropCount = 0;
    for (int i = 0; i < 2 * box.matrixWidth; ++i)
        AddDrop(box);
}

void AddDrop(TAboutBox &box)
{
    if (RainDropCount >= MaxRainDrops || box.matrixWidth <= 0)
        return;
    TRainDrop &drop = RainDrops[RainDropCount];
    drop.column = RainDropCount % box.matrixWidth;
    drop.row = Random(box.matrixHeight);
    drop.speed = Random(3) + 1;
    drop.brightness = Random(100);
    drop.lastChar = QChar();
    ++RainDropCount;
}

void RainStep(TAboutBox &box)
{
    for (int i = 0; i < RainDropCount; ++i) {
        TRainDrop &drop = RainDrops[i];
        // An empty word has no letters to draw; a blank keeps the cells black.
        const QChar ch = RainWord.isEmpty() ? QChar(u' ') : RainWord.at(Random(RainWord.size()));
        DrawDropHead(box, drop, ch);
        if (RainTick % quint32(drop.speed) == 0) {
            ++drop.row;
            if (drop.row > box.matrixHeight + 1) {
                drop.row = 0;
                drop.speed = Random(3) + 1;
                drop.brightness = Random(100);
            }
        }
    }
    ++RainTick;
    // Cells behind the panel are left out by Qt itself: the panel is opaque.
    const QRegion region = touchedRegion(box);
    if (!region.isEmpty())
        box.update(region);
}

void DrawDropHead(TAboutBox &box, TRainDrop &drop, QChar ch)
{
    drop.lastChar = ch;
    const int x = drop.column * box.charWidth;
    int r = drop.row - 40;
    while (r < 0)
        r += box.matrixHeight + 1;
    putCell(box, x, r * box.charHeight, nullptr);
    const int b = drop.brightness * 255 / 100;
    const int t = b / 3;
    if (drop.row > 0)
        putCell(box, x, (drop.row - 1) * box.charHeight, &glyphCell(box, drop.lastChar, rainColor(t)));
    putCell(box, x, drop.row * box.charHeight, &glyphCell(box, ch, rainColor(b)));
    drop.lastChar = ch;
}
