/*
 * Watches mouse events on the window and its surfaces through an event filter and moves the window
 * along with the pointer. A press records the screen position, each move applies the difference
 * from the last one, and a release ends the drag.
 */
#include "dragtomove.h"

#include <QMouseEvent>
#include <QWidget>

DragToMove::DragToMove(QWidget *window, const QList<QWidget *> &surfaces)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
    for (QWidget *surface : surfaces)
        surface->installEventFilter(this);
}

void DragToMove::FormMouseDown(Qt::MouseButton button, const QPoint &screenPos)
{
    if (button == Qt::RightButton)
        return;
    dragging = true;
    dx = screenPos.x();
    dy = screenPos.y();
}

void DragToMove::FormMouseMove(const QPoint &screenPos)
{
    if (!dragging)
        return;
    // With dx at 500 and the pointer now at 510, a window at x 100 goes to 110. dx then becomes
    // 510, so the next move adds only new travel.
    m_window->move(m_window->x() + screenPos.x() - dx, m_window->y() + screenPos.y() - dy);
    dx = screenPos.x();
    dy = screenPos.y();
}

void DragToMove::FormMouseUp()
{
    // The release of any button ends the drag, the right one included.
    dragging = false;
}

bool DragToMove::eventFilter(QObject *watched, QEvent *event)
{
    // Only watch; the surfaces still get their own clicks.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        FormMouseDown(mouse->button(), mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseMove:
        FormMouseMove(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        FormMouseUp();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
