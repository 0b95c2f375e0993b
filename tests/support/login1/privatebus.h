#pragma once
#include <QString>
#include <QTemporaryDir>

class QProcess;

// A private message bus (dbus-daemon) for tests that stand in for a system service. Programs
// use it as their system bus through DBUS_SYSTEM_BUS_ADDRESS=address(). Anyone may own any
// name on it. Stopped, by process id, when the object goes.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isReady() const { return m_ready; }
    QString errorString() const { return m_error; }
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess *m_bus = nullptr;
    QString m_address;
    QString m_error;
    bool m_ready = false;
};
