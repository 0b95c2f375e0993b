/*
 * Starts the server during construction and keeps the outcome for isReady().
 */
#include "pulseserver.h"

PulseServer::PulseServer()
    : SoundServer(Kind::PulseAudio, QStringLiteral("plimzy_test"))
{
    m_ready = start();
}
