#pragma once
#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;

// Opens menus under their buttons for one window and remembers the last one it showed. A click
// on the button that closes the open menu arrives right after the menu is gone; it must not open
// the menu again, so a second request for the same pair within 100 ms only forgets the pair.
// When that press is still held as the menu closes, the 100 ms start at its release, which ends
// its click; a press that comes first means that release was lost, and starts a click of its own.
class PopupBelow : public QObject
{
    Q_OBJECT
public:
    explicit PopupBelow(QObject *parent = nullptr);

    // Shows menu under button and waits until it closes.
    void ShowPopupBelow(QWidget *button, QMenu *menu);

    // The last menu shown, for the rule above.
    qint64 LastPopupTick = 0; // milliseconds of the system's monotonic clock
    QPointer<QWidget> LastPopupButton;
    QPointer<QMenu> LastPopupMenu;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_menuUp = false;
    bool m_waitingForRelease = false;
    // The window system's time stamp of the last press while the menu was up.
    quint64 m_closingPress = 0;
};
