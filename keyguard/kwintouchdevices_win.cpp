#include "kwintouchdevices.h"

// Windows has no kwin: present() stays false.

KWinTouchDevices::KWinTouchDevices(QObject *parent)
    : QObject(parent)
{
}

KWinTouchDevices::~KWinTouchDevices() = default;

void KWinTouchDevices::refresh()
{
}

void KWinTouchDevices::setPresent(bool present)
{
    m_present = present;
}
