#pragma once
#include <QObject>

// Whether one window's keyboard filter stands in front of the desktop's shortcuts right now:
// the X11 grab is held, the Wayland compositor has said it passes its shortcuts on, the
// Windows hook is in place. Lives as a child of the window; the platform's guard sets it.
class LockState final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool isHeld() const { return m_held; }
    void setHeld(bool held);

signals:
    void heldChanged(bool held);

private:
    bool m_held = false;
};
