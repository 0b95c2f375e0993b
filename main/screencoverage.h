#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QScreen;
class QWidget;
class PlaySurface;

// Keeps a play surface on every screen but the play window's while the play window is
// shown, so a click on any monitor lands on the toy. Follows the desktop as screens are
// plugged in, taken away or changed: a new screen is covered at once, a surface leaves with
// its screen, and should the play window's own screen go, the play window moves to one that
// is left and stays full screen. Closing any surface closes the play window, which takes
// every surface with it.
class ScreenCoverage : public QObject
{
    Q_OBJECT
public:
    using SurfaceFactory = std::function<PlaySurface *(QScreen *screen)>;

    ScreenCoverage(QWidget *playWindow, SurfaceFactory makeSurface);
    ~ScreenCoverage() override;

    // The surfaces as they are now, one per covered screen.
    std::vector<PlaySurface *> surfaces() const;

signals:
    // A surface is on screen now. Everything that must hold for every window of the toy
    // (the keyboard guard, the parent's view of it) starts here.
    void surfaceShown(QWidget *surface);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Covered
    {
        QPointer<QScreen> screen;
        PlaySurface *surface;
    };
    void follow();
    void followSoon();
    void watchScreen(QScreen *screen);
    void placePlayWindow(QScreen *screen);
    void retire(PlaySurface *surface);

    QWidget *m_playWindow;
    SurfaceFactory m_makeSurface;
    std::vector<Covered> m_covered;
    // Surfaces on their way out, freed by the event loop unless this goes first.
    std::vector<QPointer<PlaySurface>> m_retired;
    bool m_followPending = false;
};
