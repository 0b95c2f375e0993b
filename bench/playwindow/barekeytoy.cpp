// The least a Qt Widgets keyboard toy can do, as a yardstick for the toy's own figures: one
// full-screen window that, for every key, shows one picture drawn ahead (a big yellow letter)
// at a random place and takes it away a second later. No sound, no widget per letter, no
// menu. What it costs while mashing is what Qt's platform plugin costs before a toy does
// anything of its own; run it as the peer of the mashing benchmarks:
//
//     PLIMZY_BIN_DIR=build/bin build/bin/bench_wayland_mash 3 10 $PWD/build/bin/bench_bare_key_toy
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace {

class BareKeyToy : public QWidget
{
public:
    BareKeyToy()
    {
        QFont big = font();
        big.setPointSize(144);
        m_look = QPixmap(QFontMetrics(big).boundingRect(QStringLiteral("W")).size());
        m_look.fill(Qt::transparent);
        QPainter painter(&m_look);
        painter.setFont(big);
        painter.setPen(Qt::yellow);
        painter.drawText(m_look.rect(), Qt::AlignCenter, QStringLiteral("a"));
        // Every paint fills what it repaints itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void keyPressEvent(QKeyEvent *) override
    {
        QRandomGenerator *random = QRandomGenerator::global();
        const QRect place(random->bounded(std::max(1, width() - m_look.width())),
            random->bounded(std::max(1, height() - m_look.height())), m_look.width(), m_look.height());
        m_shown.push_back(place);
        update(place);
        QTimer::singleShot(1000, this, [this] {
            update(m_shown.front());
            m_shown.pop_front();
        });
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::black);
        for (const QRect &place : m_shown)
            if (place.intersects(event->rect()))
                painter.drawPixmap(place.topLeft(), m_look);
    }

private:
    QPixmap m_look;
    // The pictures on the screen, oldest first: each goes a second after it came.
    std::deque<QRect> m_shown;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BareKeyToy toy;
    toy.showFullScreen();
    return app.exec();
}
