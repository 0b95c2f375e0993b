#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class WaylandSession;

// The system keys a desktop acts on (switch windows, open the launcher or the start menu),
// bound in a test's sway to leave a marker file instead, so a test sees whether they reached
// sway or stayed with the toy.
struct SwayBinding
{
    const char *combo; // as WaylandSession::key() takes it
    const char *sway; // as sway's bindsym takes it
    const char *marker;
};

const QList<SwayBinding> &systemKeyBindings();

// sway's configuration for them, for WaylandSession's constructor.
QString systemKeyBindingsConfig();

// The markers the bindings have left in `session` so far, sorted by name.
QStringList markersLeft(const WaylandSession &session);
