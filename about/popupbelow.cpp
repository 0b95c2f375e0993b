#include "popupbelow.h"

#include <QDeadlineTimer>
#include <QMenu>
#include <QWidget>

qint64 LastPopupTick = 0;
QPointer<QWidget> LastPopupButton;
QPointer<QMenu> LastPopupMenu;

namespace {
qint64 tickNow()
{
    return QDeadlineTimer::current().deadline();
}
} // namespace

void ShowPopupBelow(QWidget *button, QMenu *menu)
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
    menu->exec(button->mapToGlobal(QPoint(0, button->height())));
    // A menu item may have closed the window that owns both; then there is nothing to remember.
    if (!guardButton || !guardMenu)
        return;
    LastPopupTick = tickNow();
    LastPopupButton = button;
    LastPopupMenu = menu;
}
