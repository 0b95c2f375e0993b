#include "popupbelow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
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

// The press that closed the menu may still be held, and the click it belongs to ends only at
// the release: the 100 ms count from there. Sees the release before any widget does, once.
class ReleaseStamp : public QObject
{
public:
    ReleaseStamp()
        : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !done) {
            done = true;
            LastPopupTick = tickNow();
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    bool done = false;
};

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
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        new ReleaseStamp;
}
