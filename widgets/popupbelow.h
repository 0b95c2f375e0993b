#pragma once
#include <QPointer>
#include <QtGlobal>

class QMenu;
class QWidget;

// Shows menu under button and waits until it closes. A click on the button that closes the
// open menu arrives right after the menu is gone; it must not open the menu again, so a
// second request for the same pair within 100 ms only forgets the pair. When that press is
// still held as the menu closes, the 100 ms start at its release, which ends its click.
void ShowPopupBelow(QWidget *button, QMenu *menu);

// The last menu shown, for the rule above; shared by every window of the process.
extern qint64 LastPopupTick; // milliseconds of the system's monotonic clock
extern QPointer<QWidget> LastPopupButton;
extern QPointer<QMenu> LastPopupMenu;
