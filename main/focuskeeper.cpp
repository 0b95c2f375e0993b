/*
 * Watches the application's events for a top-level widget being hidden, then activates the play
 * window from the event loop; the event itself is passed on.
 */
#include "focuskeeper.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

FocusKeeper::FocusKeeper(QWidget *playWindow, QObject *parent)
    : QObject(parent)
    , m_playWindow(playWindow)
{
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // Hidden child widgets leave the window active, and the play window must not react to its
        // own hiding.
        if (widget->isWindow() && widget != m_playWindow) {
            // Once the window is gone, and only if the play window still is there.
            QTimer::singleShot(0, m_playWindow, [window = QPointer<QWidget>(m_playWindow)] {
                if (window && window->isVisible())
                    window->activateWindow();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}
