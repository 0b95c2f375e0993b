#pragma once
#include <QObject>

class QWidget;

// On an X server with no window manager (the X11 session that runs only the toy) nobody hands
// out the input focus: the play window takes it when it shows, and when another of the toy's
// windows (a dialog, a message) goes away the focus falls to the root window instead of
// coming back. This gives it back to the play window then. Install it on the application.
class FocusKeeper final : public QObject
{
    Q_OBJECT
public:
    explicit FocusKeeper(QWidget *playWindow, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_playWindow;
};
