#pragma once
#include "waylandsession.h"

#include <QProcess>
#include <QThread>

// Starts PulseAudio as the Wayland session's user, in its runtime folder, where the programs'
// sound libraries look first: each program plays every key as on a parent's desktop. The
// session stops it with its other programs. False when it did not stay up.
inline bool startSessionSound(WaylandSession &session)
{
    QProcess *sound = session.start(QStringLiteral("pulseaudio"),
        { QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
            QStringLiteral("--load=module-null-sink"),
            QStringLiteral("--load=module-native-protocol-unix") });
    QThread::msleep(1500);
    return sound && sound->state() == QProcess::Running;
}
