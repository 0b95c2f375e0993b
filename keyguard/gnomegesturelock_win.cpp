#include "gnomegesturelock.h"

// Windows has no GNOME: the state stays NotGnome.

QString GnomeGestureLock::uuid()
{
    return QStringLiteral("plimzy@briskel.com");
}

GnomeGestureLock::GnomeGestureLock(QObject *parent)
    : QObject(parent)
{
}

GnomeGestureLock::~GnomeGestureLock() = default;

void GnomeGestureLock::enable()
{
}

void GnomeGestureLock::refresh()
{
}

void GnomeGestureLock::setState(State state)
{
    m_state = state;
}
