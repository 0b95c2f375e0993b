#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class LockState;
class QWidget;

// Whether the system-key lock holds for the whole program: every watched window's keyboard
// filter stands in front of the desktop's shortcuts. The parent is told through heldChanged
// (the play window shows "Keys not locked" while it does not hold).
//
// A lock that comes holds at once. One that goes counts only once it has stayed away for
// the grace period: a Wayland compositor answers a request in a moment (or after the parent
// answered its question), and the X11 grab comes back a moment after a menu closes; neither
// should make the status bar flicker. The first verdict is given after the grace period if
// the lock has not held by then.
class LockWatch final : public QObject
{
    Q_OBJECT
public:
    explicit LockWatch(QObject *parent = nullptr, std::chrono::milliseconds grace = std::chrono::seconds(3));

    // Adds the window's filter to those that must hold; forgets it when the window goes.
    // Watching a window twice changes nothing.
    void watch(QWidget *window);
    // The verdict, as heldChanged last told it (false before the first one).
    bool isHeld() const { return m_held; }

signals:
    void heldChanged(bool held);

private:
    bool allHold() const;
    void reconsider();
    void settle();

    QList<QPointer<LockState>> m_states;
    QTimer m_grace;
    bool m_held = false;
    bool m_told = false;
};
