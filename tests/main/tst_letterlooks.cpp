// The looks the play window's letters share: each measured and drawn once, every colour the
// same pixels as the text drawn in it, and the drawings kept within their bound.
#include "letterlooks.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QSize Place(120, 160);

// What a plain label paints for one character: the text in the colour, on a clear picture.
QPixmap drawn(const QString &text, const QFont &font, const QColor &colour)
{
    QPixmap picture(Place);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(QPoint(), Place), Qt::AlignLeft | Qt::AlignVCenter, text);
    return picture;
}

} // namespace

class TestLetterLooks : public QObject
{
    Q_OBJECT

    QFont big;

private slots:
    void initTestCase() { big.setPointSize(96); }

    void aSizeIsMeasuredOncePerTextAndFont()
    {
        LetterLooks looks;
        int measured = 0;
        const auto measure = [&] {
            ++measured;
            return QSize(10 + measured, 20);
        };
        QCOMPARE(looks.size("a", big, measure), QSize(11, 20));
        QCOMPARE(looks.size("a", big, measure), QSize(11, 20));
        QCOMPARE(measured, 1);
        looks.size("b", big, measure);
        QFont other = big;
        other.setPointSize(40);
        looks.size("a", other, measure);
        QCOMPARE(measured, 3);
    }

    // Each colour comes out as the text drawn in it would, the glyph drawn once for all of
    // them, and the white drawing it is tinted from is left white.
    void everyColourIsTheTextDrawnInIt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("yellow W") << QStringLiteral("W") << QColor(0xFF, 0xFF, 0x00);
        QTest::newRow("lime @") << QStringLiteral("@") << QColor(0x00, 0xFF, 0x00);
        QTest::newRow("white 7") << QStringLiteral("7") << QColor(0xFF, 0xFF, 0xFF);
        QTest::newRow("black g") << QStringLiteral("g") << QColor(0x00, 0x00, 0x00);
        QTest::newRow("orange x") << QStringLiteral("x") << QColor(0xFF, 0x80, 0x20);
    }

    void everyColourIsTheTextDrawnInIt()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        LetterLooks looks;
        int drawings = 0;
        const auto drawWhite = [&] {
            ++drawings;
            return drawn(text, big, Qt::white);
        };
        const QImage look = looks.drawing(text, big, colour, Place, 1.0, drawWhite).toImage();
        QCOMPARE(look, drawn(text, big, colour).toImage());
        QVERIFY(look != drawn(QString(), big, colour).toImage()); // the glyph is there
        QCOMPARE(looks.drawing(text, big, Qt::white, Place, 1.0, drawWhite).toImage(),
            drawn(text, big, Qt::white).toImage());
        QCOMPARE(looks.drawing(text, big, colour, Place, 1.0, drawWhite).toImage(), look);
        QCOMPARE(drawings, 1);
    }

    void aNewSizeOrPixelRatioIsDrawnAfresh()
    {
        LetterLooks looks;
        int drawings = 0;
        const auto drawWhite = [&] {
            ++drawings;
            return drawn("a", big, Qt::white);
        };
        looks.drawing("a", big, Qt::yellow, Place, 1.0, drawWhite);
        looks.drawing("a", big, Qt::yellow, Place + QSize(1, 0), 1.0, drawWhite);
        looks.drawing("a", big, Qt::yellow, Place, 2.0, drawWhite);
        QCOMPARE(drawings, 3);
    }

    // On a screen of two pixels per point, a coloured letter is as big as its white drawing,
    // not drawn at twice the size.
    void aTintKeepsThePixelRatio()
    {
        LetterLooks looks;
        const auto drawWhite = [&] {
            QPixmap dense = drawn("a", big, Qt::white).scaled(Place * 2);
            dense.setDevicePixelRatio(2.0);
            return dense;
        };
        const QPixmap look = looks.drawing("a", big, Qt::yellow, Place, 2.0, drawWhite);
        QCOMPARE(look.devicePixelRatio(), 2.0);
        QCOMPARE(look.deviceIndependentSize().toSize(), Place);
    }

    // Bounded to about one drawing, the looks let the older go and draw it again when asked.
    void drawingsBeyondTheBoundAreLetGo()
    {
        const qint64 one = qint64(Place.width()) * Place.height() * 4;
        LetterLooks looks(one + one / 2);
        int drawings = 0;
        const auto drawWhite = [&] {
            ++drawings;
            return drawn("a", big, Qt::white);
        };
        looks.drawing("a", big, Qt::white, Place, 1.0, drawWhite);
        looks.drawing("b", big, Qt::white, Place, 1.0, drawWhite);
        QCOMPARE(drawings, 2);
        looks.drawing("a", big, Qt::white, Place, 1.0, drawWhite);
        QCOMPARE(drawings, 3);
    }
};

QTEST_MAIN(TestLetterLooks)
#include "tst_letterlooks.moc"
