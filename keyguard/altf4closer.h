#pragma once
#include <QObject>

// Alt+F4 closes the program's active window, as the desktop's own binding would. The desktop
// never sees the key while the system-key guard stands in front of the keyboard (the X11
// grab, the Wayland shortcuts inhibitor), so the program does it itself: installed on the
// application, this filter closes the window the key was typed in (the active one) through
// its normal close path, so a window that must not close just now (a dialog in the middle
// of its work) can refuse. A held key's repeats close nothing more, and an open menu keeps
// the key to itself.
class AltF4Closer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
