#include "popupbelow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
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
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    // A menu item may have closed the window that owns all three; then there is nothing to
    // remember.
    if (!guardThis || !guardButton || !guardMenu)
        return;
    LastPopupTick = tickNow();
    LastPopupButton = button;
    LastPopupMenu = menu;
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        waitForRelease();
}

void PopupBelow::waitForRelease()
{
    // The press that closed the menu is still held, and the click it belongs to ends only at
    // the release: the 100 ms count from there. Sees the release before any widget does.
    if (m_waitingForRelease)
        return;
    m_waitingForRelease = true;
    QCoreApplication::instance()->installEventFilter(this);
}

bool PopupBelow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_waitingForRelease && event->type() == QEvent::MouseButtonRelease) {
        m_waitingForRelease = false;
        LastPopupTick = tickNow();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}
