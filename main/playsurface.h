#pragma once
#include <QPixmap>
#include <QWidget>
#include <functional>

class QLabel;
class QScreen;
class QTimer;
class MediaPlayer;

// The toy on a screen other than the play window's: a frameless surface over the whole
// screen with the play window's tiled background and no menu or status bar. A mouse press
// stamps the animated picture for three seconds with the click sound, counted from this
// screen's corner; a typed key bursts its letter here. Closing it (Alt+F4) is leaving the
// toy: whoever keeps the surfaces hears of it through closed().
class PlaySurface : public QWidget
{
    Q_OBJECT
public:
    // Makes a letter for `key` somewhere inside `area`, with its sound.
    using LetterBurst = std::function<void(QWidget *area, const QString &key)>;

    // tile: the background, repeated from the top-left corner. player: the toy's one sound
    // player. burstLetter: the play window's letters, which every screen shares.
    PlaySurface(QScreen *screen, const QPixmap &tile, MediaPlayer *player, LetterBurst burstLetter);

    // Puts the surface over the whole of `screen`.
    void cover(QScreen *screen);

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void hideStamp();

    QPixmap m_tile;
    MediaPlayer *m_player;
    LetterBurst m_burstLetter;
    QLabel *m_stamp;
    QTimer *m_stampTimer;
};
