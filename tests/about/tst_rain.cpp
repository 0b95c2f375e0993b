#include "aboutbox.h"
#include "part.h"
#include "rain.h"
#include "windowfont.h"

#include <QFrame>
#include <QPaintEvent>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// A window of the About window's size and font with a rain of its own that does not move on
// its own, so a test drives every frame.
struct StillRain
{
    QWidget window;
    QTimer timer;
    RainCanvas rain;

    StillRain()
    {
        window.resize(446, 374);
        window.setFont(windowFont(11));
        rain.RainWord = QStringLiteral("zuz");
        StartRain(rain, window, timer);
        timer.stop();
    }
};

std::unique_ptr<StillRain> stillBox()
{
    return std::make_unique<StillRain>();
}

QRect cellRect(const RainCanvas &box, int column, int row)
{
    return QRect(column * box.charWidth, row * box.charHeight, box.charWidth, box.charHeight);
}

// The colours found in a cell of the surface.
QSet<QRgb> cellColors(const RainCanvas &box, int column, int row)
{
    QSet<QRgb> colors;
    const QRect rect = cellRect(box, column, row);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            colors.insert(box.outCanvas.pixel(x, y) | 0xff000000u);
    return colors;
}

// Which pixels of a cell are lit, whatever their colour: the shape of the letter there.
QImage cellShape(const RainCanvas &box, int column, int row)
{
    QImage shape(box.charWidth, box.charHeight, QImage::Format_Grayscale8);
    shape.fill(0);
    const QRect rect = cellRect(box, column, row);
    for (int y = 0; y < rect.height(); ++y)
        for (int x = 0; x < rect.width(); ++x)
            if ((box.outCanvas.pixel(rect.left() + x, rect.top() + y) & 0xffffffu) != 0)
                shape.scanLine(y)[x] = 255;
    return shape;
}

void placeSingleDrop(RainCanvas &rain, int column, int row, int speed, int brightness)
{
    rain.RainDropCount = 1;
    rain.RainDrops[0] = TRainDrop { column, row, speed, brightness, QChar() };
}

} // namespace

class TestRain : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void startTakesTheWindowSize();
    void movesEverySpeedFrames_data();
    void movesEverySpeedFrames();
    void restartsBelowTheBottom_data();
    void restartsBelowTheBottom();
    void erasesFortyRowsBehind_data();
    void erasesFortyRowsBehind();
    void headAndTrailColors_data();
    void headAndTrailColors();
    void onlyLettersOfTheWord_data();
    void onlyLettersOfTheWord();
    void repaintsOnlyTouchedCellsAroundThePanel();
};

void TestRain::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("drops");
    QTest::newRow("framed window") << 452 << 400 << 56 << 33 << 112;
    QTest::newRow("client only") << 446 << 374 << 55 << 31 << 110;
    QTest::newRow("4K") << 3840 << 2160 << 480 << 180 << 960;
    QTest::newRow("exactly the limit") << 20000 << 1080 << 2500 << 90 << 5000;
    QTest::newRow("past the limit") << 40000 << 1080 << 5000 << 90 << 5000;
    QTest::newRow("narrower than a cell") << 7 << 400 << 0 << 33 << 0;
}

void TestRain::geometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, drops);
    auto box = stillBox();
    box->rain.bitmapWidth = width;
    box->rain.bitmapHeight = height;
    ResetRainSurface(box->rain, box->window);
    QCOMPARE(box->rain.matrixWidth, columns);
    QCOMPARE(box->rain.matrixHeight, rows);
    QCOMPARE(box->rain.RainDropCount, drops);
    QCOMPARE(box->rain.charWidth, 8);
    QCOMPARE(box->rain.charHeight, 12);
    // Two heads per column, the columns dealt out in order, each at a random height.
    for (int i = 0; i < box->rain.RainDropCount; ++i) {
        const TRainDrop &drop = box->rain.RainDrops[i];
        QCOMPARE(drop.column, i % columns);
        QVERIFY2(drop.row >= 0 && drop.row < rows, qPrintable(QString::number(drop.row)));
        QVERIFY(drop.speed >= 1 && drop.speed <= 3);
        QVERIFY(drop.brightness >= 0 && drop.brightness <= 99);
    }
    // The surface is the window's, however large the matrix is.
    QCOMPARE(box->rain.outCanvas.size(), box->window.size());
}

void TestRain::startTakesTheWindowSize()
{
    // Offscreen a window has no frame, so its outer size is its client size: 446 x 374 pixels
    // make 55 columns of two drops each, on 31 rows.
    TAboutBox box(AppIdentity {});
    QCOMPARE(box.rain().RainDropCount, 110);
    int lastColumn = 0;
    for (int i = 0; i < box.rain().RainDropCount; ++i) {
        QVERIFY(box.rain().RainDrops[i].row >= 0 && box.rain().RainDrops[i].row < 31);
        lastColumn = std::max(lastColumn, box.rain().RainDrops[i].column);
    }
    QCOMPARE(lastColumn, 54);
    QCOMPARE(box.rain().RainWord, QStringLiteral("zuz"));
    auto *timer = part<QTimer>(&box, "tmTimer");
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 50);
    QCOMPARE(box.rain().RainTick, 0u);
    QTRY_VERIFY_WITH_TIMEOUT(box.rain().RainTick >= 2, 2000);
}

void TestRain::movesEverySpeedFrames_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QList<int>>("rows"); // the head's row after frames 0, 1, 2, ...
    QTest::newRow("speed 1") << 1 << QList<int> { 6, 7, 8, 9, 10, 11, 12 };
    QTest::newRow("speed 2") << 2 << QList<int> { 6, 6, 7, 7, 8, 8, 9 };
    QTest::newRow("speed 3") << 3 << QList<int> { 6, 6, 6, 7, 7, 7, 8 };
}

void TestRain::movesEverySpeedFrames()
{
    QFETCH(int, speed);
    QFETCH(QList<int>, rows);
    auto box = stillBox();
    placeSingleDrop(box->rain, 4, 5, speed, 80);
    box->rain.RainTick = 0;
    QList<int> seen;
    for (int frame = 0; frame < rows.size(); ++frame) {
        RainStep(box->rain, box->window);
        seen << box->rain.RainDrops[0].row;
        // Moving or not, the head is drawn every frame.
        QVERIFY(box->rain.RainWord.contains(box->rain.RainDrops[0].lastChar));
    }
    QCOMPARE(seen, rows);
    QCOMPARE(box->rain.RainTick, quint32(rows.size()));
}

void TestRain::restartsBelowTheBottom_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("restarts");
    // 31 rows: a head may sit on rows 0 .. 32 and starts over from the row after that.
    QTest::newRow("last row") << 30 << false;
    QTest::newRow("one below") << 31 << false;
    QTest::newRow("two below") << 32 << true;
}

void TestRain::restartsBelowTheBottom()
{
    QFETCH(int, row);
    QFETCH(bool, restarts);
    auto box = stillBox();
    QCOMPARE(box->rain.matrixHeight, 31);
    placeSingleDrop(box->rain, 4, row, 1, 80);
    box->rain.RainTick = 0;
    RainStep(box->rain, box->window);
    if (restarts) {
        QCOMPARE(box->rain.RainDrops[0].row, 0);
        QVERIFY(box->rain.RainDrops[0].speed >= 1 && box->rain.RainDrops[0].speed <= 3);
        QVERIFY(box->rain.RainDrops[0].brightness >= 0 && box->rain.RainDrops[0].brightness <= 99);
    } else {
        QCOMPARE(box->rain.RainDrops[0].row, row + 1);
        QCOMPARE(box->rain.RainDrops[0].brightness, 80);
    }
}

void TestRain::erasesFortyRowsBehind_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("matrixHeight");
    QTest::addColumn<int>("erased");
    QTest::newRow("near the top wraps to the bottom") << 5 << 30 << 27;
    QTest::newRow("top row") << 0 << 30 << 22;
    QTest::newRow("exactly forty down") << 40 << 30 << 0;
    QTest::newRow("past forty") << 45 << 30 << 5;
    QTest::newRow("short window wraps many times") << 5 << 2 << 1;
}

void TestRain::erasesFortyRowsBehind()
{
    QFETCH(int, row);
    QFETCH(int, matrixHeight);
    QFETCH(int, erased);
    auto box = stillBox();
    box->rain.outCanvas.fill(Qt::white);
    box->rain.matrixHeight = matrixHeight;
    TRainDrop drop { 3, row, 1, 99, QChar() };
    DrawDropHead(box->rain, drop, u'z');
    QCOMPARE(cellColors(box->rain, 3, erased), QSet<QRgb> { qRgb(0, 0, 0) });
    // Only that cell of the column is wiped; the head and the trail are drawn, not blanked.
    for (int other = 0; other < 30; ++other) {
        if (other == erased || other == row || other == row - 1)
            continue;
        QVERIFY2(cellColors(box->rain, 3, other) == QSet<QRgb> { qRgb(255, 255, 255) },
            qPrintable(QString::number(other)));
    }
    QVERIFY(cellColors(box->rain, 2, erased) == QSet<QRgb> { qRgb(255, 255, 255) });
    QCOMPARE(drop.lastChar, QChar(u'z'));
}

void TestRain::headAndTrailColors_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QRgb>("head");
    QTest::addColumn<QRgb>("trail");
    QTest::newRow("dark: invisible") << 0 << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    QTest::newRow("faintest") << 1 << qRgb(1, 2, 0) << qRgb(0, 0, 0);
    QTest::newRow("dim") << 10 << qRgb(14, 25, 9) << qRgb(4, 8, 3);
    QTest::newRow("half") << 50 << qRgb(74, 127, 49) << qRgb(24, 42, 16);
    QTest::newRow("brightest") << 99 << qRgb(148, 252, 98) << qRgb(49, 84, 32);
}

void TestRain::headAndTrailColors()
{
    QFETCH(int, brightness);
    QFETCH(QRgb, head);
    QFETCH(QRgb, trail);
    auto box = stillBox();
    box->rain.outCanvas.fill(Qt::white);
    TRainDrop drop { 2, 6, 1, brightness, QChar() };
    DrawDropHead(box->rain, drop, u'z');
    // Each letter replaces its whole cell: black behind it, the letter in one flat colour.
    const QRgb black = qRgb(0, 0, 0);
    const QSet<QRgb> expectHead = head == black ? QSet<QRgb> { black } : QSet<QRgb> { black, head };
    const QSet<QRgb> expectTrail = trail == black ? QSet<QRgb> { black } : QSet<QRgb> { black, trail };
    QCOMPARE(cellColors(box->rain, 2, 6), expectHead);
    QCOMPARE(cellColors(box->rain, 2, 5), expectTrail);
    // The trail is the same letter as the head.
    if (trail != black)
        QCOMPARE(cellShape(box->rain, 2, 5), cellShape(box->rain, 2, 6));
}

void TestRain::onlyLettersOfTheWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("the About window's") << QStringLiteral("zuz");
    QTest::newRow("other letters") << QStringLiteral("Ab");
    QTest::newRow("one letter") << QStringLiteral("W");
}

void TestRain::onlyLettersOfTheWord()
{
    QFETCH(QString, word);
    auto box = stillBox();
    // What every letter looks like in a cell, so the surface can be read back.
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QHash<QChar, QImage> shapes;
    for (QChar letter : alphabet) {
        box->rain.outCanvas.fill(Qt::black);
        TRainDrop drop { 1, 0, 1, 99, QChar() };
        DrawDropHead(box->rain, drop, letter);
        shapes.insert(letter, cellShape(box->rain, 1, 0));
    }
    for (QChar letter : word)
        QVERIFY(!shapes.value(letter).isNull());

    box->rain.RainWord = word;
    box->rain.bitmapWidth = box->window.width();
    box->rain.bitmapHeight = box->window.height();
    ResetRainSurface(box->rain, box->window);
    for (int frame = 0; frame < 80; ++frame) {
        RainStep(box->rain, box->window);
        for (int i = 0; i < box->rain.RainDropCount; ++i)
            QVERIFY(word.contains(box->rain.RainDrops[i].lastChar));
    }
    QImage blank(box->rain.charWidth, box->rain.charHeight, QImage::Format_Grayscale8);
    blank.fill(0);
    // Read every whole cell of the surface: each is empty or shows a letter of the word.
    int lit = 0;
    for (int row = 0; row < box->rain.outCanvas.height() / box->rain.charHeight; ++row) {
        for (int column = 0; column < box->rain.outCanvas.width() / box->rain.charWidth; ++column) {
            const QImage shape = cellShape(box->rain, column, row);
            if (shape == blank)
                continue;
            ++lit;
            bool known = false;
            for (QChar letter : word)
                known = known || shape == shapes.value(letter);
            QVERIFY2(known, qPrintable(QStringLiteral("cell %1,%2").arg(column).arg(row)));
        }
    }
    QVERIFY2(lit > 50, qPrintable(QString::number(lit)));
}

// Records the regions the window is asked to repaint.
class PaintSpy : public QObject
{
public:
    QRegion painted;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

void TestRain::repaintsOnlyTouchedCellsAroundThePanel()
{
    // The About window itself, its rain moved a frame at a time by its own timer: started
    // with no wait, and stopped again right after the window's step.
    auto box = std::make_unique<TAboutBox>(AppIdentity {});
    auto *timer = part<QTimer>(box.get(), "tmTimer");
    auto *panel1 = part<QFrame>(box.get(), "Panel1");
    timer->stop();
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QTest::qWait(20);
    connect(timer, &QTimer::timeout, timer, &QTimer::stop);
    auto oneFrame = [&box, timer] {
        const quint32 before = box->rain().RainTick;
        timer->start(0);
        QTRY_VERIFY(box->rain().RainTick == before + 1);
    };
    for (int frame = 0; frame < 3; ++frame)
        oneFrame();
    QCoreApplication::processEvents();
    RainCanvas cells; // 8 x 12 pixels, as the window's rain
    const int matrixHeight = box->height() / cells.charHeight;

    // The cells the next frame may touch: head, trail and the erased tail of every drop.
    QRegion reach;
    for (int i = 0; i < box->rain().RainDropCount; ++i) {
        const TRainDrop &drop = box->rain().RainDrops[i];
        int tail = drop.row - 40;
        while (tail < 0)
            tail += matrixHeight + 1;
        reach += cellRect(cells, drop.column, tail);
        reach += cellRect(cells, drop.column, drop.row);
        if (drop.row > 0)
            reach += cellRect(cells, drop.column, drop.row - 1);
    }
    PaintSpy spy;
    PaintSpy panelSpy;
    box->installEventFilter(&spy);
    panel1->installEventFilter(&panelSpy);
    oneFrame();
    QTRY_VERIFY_WITH_TIMEOUT(!spy.painted.isEmpty(), 2000);
    box->removeEventFilter(&spy);
    panel1->removeEventFilter(&panelSpy);
    QVERIFY2((spy.painted - reach).isEmpty(), "a cell no drop touched was repainted");
    // The cells behind the panel cannot be seen; the panel is not repainted for them.
    QVERIFY2(panelSpy.painted.isEmpty(), "the panel was repainted by the rain");

    // On screen the letters show around the panel, green on black.
    const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect panel = panel1->geometry();
    int green = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (panel.contains(x, y))
                continue;
            const QRgb pixel = shot.pixel(x, y);
            if (pixel == qRgb(0, 0, 0))
                continue;
            QVERIFY(qGreen(pixel) > qRed(pixel) && qGreen(pixel) > qBlue(pixel));
            ++green;
        }
    }
    QVERIFY2(green > 100, qPrintable(QString::number(green)));
}

QTEST_MAIN(TestRain)
#include "tst_rain.moc"
