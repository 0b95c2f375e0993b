#pragma once
#include <QObject>
#include <QString>

// Keeps the system from acting on the power, sleep and hibernate keys while the toy plays.
// On a desktop without a power manager of its own (a plain window manager, sway) logind
// answers those keys itself, so one press of a child's hand powers the machine off and
// takes whatever the parent left unsaved with it. Holding logind's "block" inhibitor for
// the three keys stops that; the lid switch stays the parent's.
//
// Asking never makes the toy wait: the answer comes when it comes. Where there is no
// system bus, no logind, or the request is refused, one line on standard error says so and
// the toy plays on. Elsewhere than Linux nothing is held.
class PowerKeyInhibitor : public QObject
{
public:
    explicit PowerKeyInhibitor(QObject *parent = nullptr);
    ~PowerKeyInhibitor() override; // releases

    // Asks for the keys on behalf of `who`, giving `why` to whoever lists the inhibitors.
    void hold(const QString &who, const QString &why);
    // Lets the keys go back to the system, now or as soon as the answer comes.
    void release();
    // True while the system holds the keys for us.
    bool isHeld() const { return m_descriptor >= 0; }

private:
    bool m_wanted = false;
    int m_descriptor = -1;
};
