// The background the play window and the other screens' surfaces paint under the letters.
#include "playrules.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

class TestPlayRules : public QObject
{
    Q_OBJECT

private slots:
    // Tile by tile, the background must come out exactly as a texture brush of the tile paints
    // it: same phase from the corner, whatever part of the window is painted.
    void tilesLookAsTheBrushPaintsThem_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("whole picture") << QRect(0, 0, 331, 257) << 1.0;
        QTest::newRow("a letter's place, tiles cut on every side") << QRect(37, 81, 180, 229) << 1.0;
        QTest::newRow("inside one tile") << QRect(12, 8, 20, 20) << 1.0;
        QTest::newRow("one line") << QRect(3, 149, 300, 1) << 1.0;
        QTest::newRow("on tile edges") << QRect(50, 100, 150, 100) << 1.0;
        QTest::newRow("past the corner") << QRect(-13, -29, 100, 100) << 1.0;
        QTest::newRow("scaled screen") << QRect(37, 81, 180, 120) << 2.0;
    }

    void tilesLookAsTheBrushPaintsThem()
    {
        QFETCH(QRect, area);
        QFETCH(qreal, ratio);
        // A tile whose every pixel differs, so a shifted copy cannot pass.
        QImage design(50, 50, QImage::Format_RGB32);
        for (int y = 0; y < design.height(); ++y)
            for (int x = 0; x < design.width(); ++x)
                design.setPixel(x, y, qRgb(x * 5, y * 5, (x * 7 + y * 3) % 256));
        const QPixmap tile = QPixmap::fromImage(design);

        auto canvas = [ratio] {
            QImage image(QSize(331, 257) * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            return image;
        };
        QImage expected = canvas();
        {
            QPainter painter(&expected);
            painter.fillRect(area, QBrush(tile));
        }
        QImage tiled = canvas();
        {
            QPainter painter(&tiled);
            paintTiled(painter, area, tile);
        }
        QCOMPARE(tiled, expected);
    }

    void noTileIsDarkGreen()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            paintTiled(painter, QRect(10, 5, 20, 10), QPixmap());
        }
        QCOMPARE(image.pixelColor(15, 10), QColor(0, 64, 0));
        QCOMPARE(image.pixelColor(5, 10), QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(30, 10), QColor(Qt::magenta));
    }
};

QTEST_MAIN(TestPlayRules)
#include "tst_playrules.moc"
