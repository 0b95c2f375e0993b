#include "screencoverage.h"

#include "playsurface.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

ScreenCoverage::ScreenCoverage(QWidget *playWindow, SurfaceFactory makeSurface)
    : m_playWindow(playWindow)
    , m_makeSurface(std::move(makeSurface))
{
    playWindow->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watchScreen(screen);
        followSoon();
    });
    // Qt moves the windows of a screen that goes to another screen only after telling us.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ScreenCoverage::followSoon);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &ScreenCoverage::followSoon);
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
}

ScreenCoverage::~ScreenCoverage()
{
    for (const Covered &covered : m_covered)
        delete covered.surface;
    for (const QPointer<PlaySurface> &surface : m_retired)
        delete surface.data();
}

std::vector<PlaySurface *> ScreenCoverage::surfaces() const
{
    std::vector<PlaySurface *> result;
    for (const Covered &covered : m_covered)
        result.push_back(covered.surface);
    return result;
}

void ScreenCoverage::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &ScreenCoverage::followSoon);
}

bool ScreenCoverage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_playWindow) {
        switch (event->type()) {
        case QEvent::Show:
            // The window's screen is known once it has a native window.
            if (QWindow *window = m_playWindow->windowHandle())
                connect(
                    window, &QWindow::screenChanged, this, &ScreenCoverage::followSoon, Qt::UniqueConnection);
            follow();
            break;
        case QEvent::Hide:
            // The play window closing is the toy ending: every surface goes with it, now.
            for (const Covered &covered : std::exchange(m_covered, {}))
                retire(covered.surface);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Several changes tend to come together (a screen removed, the windows moved, the geometry
// of the rest changed); one look at the outcome serves them all.
void ScreenCoverage::followSoon()
{
    if (m_followPending)
        return;
    m_followPending = true;
    QTimer::singleShot(0, this, [this] {
        m_followPending = false;
        follow();
    });
}

void ScreenCoverage::follow()
{
    if (!m_playWindow->isVisible())
        return;
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *home = m_playWindow->screen();
    if (!screens.contains(home) && !screens.isEmpty())
        home = QGuiApplication::primaryScreen();
    placePlayWindow(home);

    // A screen that shows what another one shows (mirrored displays, a monitor inside
    // another) needs nothing more: a surface there would lie over the play window or over
    // another surface.
    QList<QScreen *> wanted;
    QList<QRect> covered { home ? home->geometry() : QRect() };
    for (QScreen *screen : screens) {
        const QRect area = screen->geometry();
        if (screen == home || std::any_of(covered.begin(), covered.end(), [&](const QRect &r) {
                return r.intersects(area);
            }))
            continue;
        wanted << screen;
        covered << area;
    }

    for (auto it = m_covered.begin(); it != m_covered.end();) {
        if (it->screen && wanted.contains(it->screen.data())) {
            ++it;
            continue;
        }
        retire(it->surface);
        it = m_covered.erase(it);
    }

    for (QScreen *screen : wanted) {
        const auto found = std::find_if(
            m_covered.begin(), m_covered.end(), [screen](const Covered &c) { return c.screen == screen; });
        if (found != m_covered.end()) {
            if (found->surface->geometry() != screen->geometry())
                found->surface->cover(screen);
            continue;
        }
        PlaySurface *surface = m_makeSurface(screen);
        connect(surface, &PlaySurface::closed, m_playWindow, &QWidget::close);
        m_covered.push_back({ screen, surface });
        surface->show();
        emit surfaceShown(surface);
    }
}

void ScreenCoverage::placePlayWindow(QScreen *screen)
{
    // Only a play window that covers its screen follows it; one that could not read its
    // name keeps its designed size wherever it is.
    if (!screen || !m_playWindow->isFullScreen() || m_playWindow->geometry() == screen->geometry())
        return;
    if (QWindow *window = m_playWindow->windowHandle())
        window->setScreen(screen);
    m_playWindow->setGeometry(screen->geometry());
    m_playWindow->setWindowState(Qt::WindowFullScreen);
}

void ScreenCoverage::retire(PlaySurface *surface)
{
    surface->hide();
    // The surface may be in the middle of its own event (Alt+F4 closing it): let the event
    // loop free it, or whoever ends first.
    surface->deleteLater();
    std::erase_if(m_retired, [](const QPointer<PlaySurface> &gone) { return gone.isNull(); });
    m_retired.emplace_back(surface);
}
