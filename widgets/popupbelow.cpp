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
    m_shownMenu = menu;
    menu->installEventFilter(this);
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    // A menu item may have closed the window that owns all three; then there is nothing to
    // remember.
    if (!guardThis || !guardButton || !guardMenu)
        return;
    menu->removeEventFilter(this);
    m_shownMenu.clear();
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
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (press && watched == m_shownMenu) {
        // The press the menu closes on, or picks an item with.
        m_closingPress = static_cast<QMouseEvent *>(event)->timestamp();
        return QObject::eventFilter(watched, event);
    }
    // The release may never come: on X11 it goes to the menu's window, which is gone by then,
    // when the button is let go as quickly as it was pressed. A later press then starts a
    // click of its own, which must not count as the end of the old one; the same press handed
    // on to the button (Windows does that) is still the old click.
    const bool newPress = press && static_cast<QMouseEvent *>(event)->timestamp() != m_closingPress;
    if (m_waitingForRelease && (release || newPress)) {
        m_waitingForRelease = false;
        if (release)
            LastPopupTick = tickNow();
        QCoreApplication::instance()->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
}
