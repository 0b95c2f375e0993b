#pragma once
#include "soundserver.h"

// A private PulseAudio server, started, with one null sink: what most tests that listen to
// the toy need (see SoundServer for one they can start, stop, hang or change).
//
//     PulseServer pulse;
//     QVERIFY2(pulse.isReady(), qPrintable(pulse.errorString()));
//     SoundRecorder monitor(pulse, PulseServer::monitorName()); // records the sink from now on
//     toyEnvironment.insert(pulse.clientEnvironment());
class PulseServer : public SoundServer
{
public:
    PulseServer();

    bool isReady() const { return m_ready; }
    // The monitor source of the null sink: what a recorder listens to.
    static QString monitorName() { return monitorOf(QStringLiteral("plimzy_test")); }

private:
    bool m_ready = false;
};
