#include "popupbelow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace {

qint64 tickNow()
{
    return QDeadlineTimer::current().deadline();
}

} // namespace

PopupBelow::PopupBelow(QObject *parent)
    : QObject(parent)
{
}

void PopupBelow::ShowPopupBelow(QWidget *button, QMenu *menu)
{
    if (!button || !menu)
        return;
    if (button == LastPopupButton && menu == LastPopupMenu && tickNow() - LastPopupTick < 100) {
        LastPopupButton.clear();
        LastPopupMenu.clear();
        return;
    }
    QPointer<QWidget> guardButton(button);
    QPointer<QMenu> guardMenu(menu);
    QPointer<PopupBelow> guardThis(this);
    // Sees, while the menu is up, the press it closes on (or picks an item with).
    m_menuUp = true;
    QCoreApplication::instance()->installEventFilter(this);
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    if (!guardThis)
        return;
    m_menuUp = false;
    // A menu item may have closed the window that owns the button and the menu; then there is
    // nothing to remember.
    if (!guardButton || !guardMenu) {
        QCoreApplication::instance()->removeEventFilter(this);
        return;
    }
    LastPopupTick = tickNow();
    LastPopupButton = button;
    LastPopupMenu = menu;
    // The press that closed the menu is still held, and the click it belongs to ends only at
    // the release: the 100 ms count from there. The filter sees the release before any widget.
    m_waitingForRelease = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!m_waitingForRelease)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool PopupBelow::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    // The window system's own events, with its time stamps, before Qt hands copies to widgets.
    if ((!press && !release) || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    const quint64 time = static_cast<QMouseEvent *>(event)->timestamp();
    if (m_menuUp) {
        if (press)
            m_closingPress = time;
        return QObject::eventFilter(watched, event);
    }
    // The release may never come: on X11 it goes to the menu's window, which is gone by then,
    // when the button is let go as quickly as it was pressed. A later press then starts a
    // click of its own, which must not count as the end of the old one; the same press handed
    // on to the button (Qt does that on Windows) is still the old click.
    if (m_waitingForRelease && (release || time != m_closingPress)) {
        m_waitingForRelease = false;
        if (release)
            LastPopupTick = tickNow();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}
