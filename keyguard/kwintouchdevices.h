#pragma once
#include <QObject>

// Whether KDE Plasma's compositor has a touch screen or a touchpad in this session. kwin
// (5.27) swipes with three or four fingers on either to its overview, its window view and
// the next virtual desktop, and no client, script or setting can hold those gestures; so where
// one of these devices is present, the parent is told the touch is not locked. kwin lists its
// devices on the session bus (the same list Plasma's touchpad settings read), and says when
// one comes or goes. Elsewhere (other desktops, kwin on X11, Windows) there is none.
class KWinTouchDevices final : public QObject
{
    Q_OBJECT
public:
    explicit KWinTouchDevices(QObject *parent = nullptr);
    ~KWinTouchDevices() override;

    bool present() const { return m_present; }

signals:
    void presentChanged(bool present);

private slots:
    void refresh();

private:
    void setPresent(bool present);

    bool m_present = false;
    // Answers to a question asked before a newer one are dropped.
    int m_question = 0;
};
