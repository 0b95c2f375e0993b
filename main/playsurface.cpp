#include "playsurface.h"

#include "mediaplayer.h"
#include "playrules.h"
#include "programfolder.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QScreen>
#include <QTimer>

PlaySurface::PlaySurface(QScreen *screen, const QPixmap &tile, MediaPlayer *player, LetterBurst burstLetter)
    : m_tile(tile)
    , m_player(player)
    , m_burstLetter(std::move(burstLetter))
    , m_stamp(new QLabel(this))
    , m_stampTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("playSurface"));
    setWindowFlag(Qt::FramelessWindowHint);
    // The surface waits for the child's click; taking the focus from the play window the
    // moment a screen is plugged in would move typing away from where it was going.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The tile is painted straight onto the screen: no screen-sized copy is kept.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);

    // The same picture as the play window's, drawn from its top-left corner and clipped.
    m_stamp->setObjectName(QStringLiteral("stamp"));
    m_stamp->setFixedSize(241, 249);
    m_stamp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stamp->setMovie(new QMovie(QStringLiteral(":/images/stamp.gif"), QByteArray(), m_stamp));
    m_stamp->hide();

    m_stampTimer->setObjectName(QStringLiteral("stampTimer"));
    m_stampTimer->setInterval(3000);
    m_stampTimer->setSingleShot(true);
    connect(m_stampTimer, &QTimer::timeout, this, &PlaySurface::hideStamp);

    cover(screen);
}

void PlaySurface::cover(QScreen *screen)
{
    setScreen(screen);
    setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
}

void PlaySurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    paintTiled(painter, event->rect(), m_tile);
}

void PlaySurface::mousePressEvent(QMouseEvent *event)
{
    // Presses on a letter or on the picture itself do nothing, as on the play window.
    if (childAt(event->position().toPoint()))
        return;
    // The pointer counted from this screen's corner, as the play window counts from its own.
    const QScreen *screen = this->screen();
    const QPoint global = event->globalPosition().toPoint();
    const QPoint p = screen ? global - screen->geometry().topLeft() : global;
    m_stamp->move(
        stampPlace(p.x(), m_stamp->width(), width()), stampPlace(p.y(), m_stamp->height(), height()));
    m_stamp->show();
    m_stamp->raise();
    m_stamp->movie()->start();
    m_stampTimer->start();
    m_player->play(programFolder() + QStringLiteral("click.wav"));
}

void PlaySurface::hideStamp()
{
    m_stamp->movie()->stop();
    m_stamp->hide();
}

void PlaySurface::keyPressEvent(QKeyEvent *event)
{
    const QString key = typedCharacter(*event);
    if (key.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_burstLetter(this, key);
}

void PlaySurface::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    emit closed();
}

bool PlaySurface::focusNextPrevChild(bool)
{
    // Tab is a key like any other here: it makes a letter instead of moving the focus.
    return false;
}
